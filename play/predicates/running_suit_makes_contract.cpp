#include "play/predicates/last_resort_suit_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/other_master_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// One trick for suit b when the seat on play holds b's master and the
// master of some other suit, and its partner holds cards of b. CurSuit is b.
bool MasterCountsIn(i32 b)
{
    const i32 other = PartnerOf(CurSeat);
    return HasMasterIn(b) && FindOtherMasterSuit(true) && HoldsAtLeast(other, b, 1);
}

} // namespace

// The running suit's length, then a trick for each other suit, trumps
// included, from each hand's masters as above; ChosenSuit ends on the last
// suit FindOtherMasterSuit found (the running suit when none).
bool RunningSuitMakesContract()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit, CurSeat);
    if (!FindRunningSuitOneHandVoid()) return false;
    const i32 r = ChosenSuit;
    CurSuit = r;
    i32 n = BidSeatCurSuitLen();
    if (n == 0) n = PartnerSuitLen(false);
    const i32 leader = CurSeat, partner = PartnerOf(leader);
    for (i32 b = 1; b <= 4; ++b) {
        if (b == r) continue;
        CurSuit = b;
        CurSeat = leader;
        if (MasterCountsIn(b)) ++n;
        CurSeat = partner;
        if (MasterCountsIn(b)) ++n;
    }
    CurSeat = leader;
    return MakesContractWith(n);
}

} // namespace kestrix
