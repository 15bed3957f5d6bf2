#include "play/lead_chains/short_weak_suit_partner_kq.h"

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

bool ShortWeakSuitPartnerKQ()
{
    const i32 w = ShortWeakSuit;
    if (!IsSeat(CurSeat) || !IsSuit(w)) return false;
    const i32 p = PartnerOf(CurSeat);
    const i32 top = RankOf(CurSeat, w, 1);
    if (top == 0 || top >= kKing || !HoldsAtLeast(p, w, 3) || RankOf(p, w, 1) != kKing || RankOf(p, w, 2) != kQueen)
        return false;
    if (!PartnerAceOppKingInLongSuit()) return false;
    LdToPartnerF = false;
    return true;
}

} // namespace kestrix
