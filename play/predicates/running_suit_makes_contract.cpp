#include "play/predicates/last_resort_suit_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool RunningSuitMakesContract()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    if (!FindRunningSuitOneHandVoid()) return false;
    const i32 partner = PartnerOf(CurSeat), t = DealState.TrumpSuit, s = ChosenSuit;
    i32 n = HeldCount(CurSeat, s) > 0 ? HeldCount(CurSeat, s) : HeldCount(partner, s);
    // The other side suits each add a trick for a master held, by either
    // hand, while that hand still holds the suit.
    for (i32 o = 1; o <= 4; ++o) {
        if (o == s || o == t) continue;
        if (HeldCount(CurSeat, o) > 0 && HasMasterIn(o)) ++n;
        if (HeldCount(partner, o) > 0 && PartnerHoldsMasterIn(o)) ++n;
    }
    return MakesContractWith(n);
}

} // namespace kestrix
