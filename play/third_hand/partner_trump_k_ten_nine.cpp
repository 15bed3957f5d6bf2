#include "play/third_hand/partner_trump_k_ten_nine.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool PartnerTrumpKTenNine()
{
    const i32 t = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(t) || !IsSeat(CurSeat)) return false;
    const i32 asked = CurSuit;
    CursorScope keep(CurSuit);
    CurSuit = t;
    if (RankAccountedFor(kQueen) || RankAccountedFor(kJack)) return false;
    if (PlayedRankOf(t, 1) < kKing || PlayedCountOf(t) >= 8 || RankOf(CurSeat, t, 1) == 0) return false;
    const i32 p = PartnerOf(CurSeat);
    if (RankOf(p, t, 1) < kKing || RankOf(p, t, 2) != kTen || RankOf(p, t, 3) != kNine) return false;
    if (!HasMasterIn(asked)) return false;
    LeadPlan.DeclSuit = t;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

} // namespace kestrix
