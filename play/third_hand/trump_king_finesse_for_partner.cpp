#include "play/third_hand/trump_king_finesse_for_partner.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool TrumpKingFinesseForPartner()
{
    const i32 t = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(t) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    const i32 p = PartnerOf(CurSeat);
    const i32 mine = RankOf(CurSeat, t, 1);
    if (RankOf(p, t, 1) != kAce || mine == 0 || RankAccountedFor(kKing)) return false;
    const i32 second = RankOf(p, t, 2);
    const bool third = RankOf(p, t, 3) != 0;
    if (second == kQueen && third) return true;
    if (mine >= kJack && second >= kJack && third) return true;
    return mine == kQueen && second != 0;
}

} // namespace kestrix
