// The working values of one run of the second-call continuation, shared by
// its rule groups.
#pragma once

#include "core/state.h"

namespace kestrix {

struct ContinuationFrame {
    i32 StopperCount = 0;
    bool& Done;
    bool& ContF9;
    bool& OwnLevel;
    bool& RaiseMade;
    bool& PassWanted;
    bool& CallMade;
    bool& NTOvercallAnswer;
    WideChar& Strain;
    WideChar OppLastSuitCh = ' ';
    i32 OppLastSuitNo = -1;
    i32 LongSuitLen = 0, LongSuitNo = 0;
    WideChar LongSuitCh = 't';
    TCallRec SideFirst{}, SideLast{}, OppFirst{};
    i32 Len = -1;  // the bidder's length in the suit of the side's last call
    bool Settled = false;
    bool Ended = false;  // the continuation returns at once
};

// ---- The continuation's later groups, in their order.
// Passed hands with a good hand and the opponents' three- and four-level
// bids; may make the call itself (CallMade, Ended).
void PassedHandsAndHighInterference(ContinuationFrame& f);

} // namespace kestrix
