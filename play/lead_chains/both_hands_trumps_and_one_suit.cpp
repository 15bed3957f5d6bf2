#include "play/lead_chains/both_hands_trumps_and_one_suit.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/suit_lead_services.h"

namespace kestrix {

bool BothHandsTrumpsAndOneSuit()
{
    const i32 t = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(t) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    const i32 me = CurSeat, p = PartnerOf(me);
    for (i32 r : {kAce, kKing, kQueen})
        if (!SeatHoldsRank(me, t, r) && !SeatHoldsRank(p, t, r)) return false;
    if (!HasTrumpsAndOneSideSuit(true)) return false;
    const i32 y = ChosenSuit;
    if (!HasTrumpsAndOneSideSuit(false)) return false;
    const i32 x = ChosenSuit, len = DeclSideTrumpLen();
    return x != y && IsSuit(x) && IsSuit(y) && HeldCount(me, x) <= len && HeldCount(p, y) <= len;
}

} // namespace kestrix
