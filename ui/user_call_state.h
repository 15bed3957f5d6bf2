// State of the user's call entry (South): the input flags shared by the
// bidding box, the typed calls, the recording of the call and the bidding
// wait loop.
#pragma once

#include "core/bid_memory.h"  // OppLastCallSaved

#include "core/state.h"

namespace kestrix {

extern bool BadBidEntryF;       // the last entry did not fit the call being entered
extern bool MisbidShownF;       // the misbid window was shown for the current call
extern TCallRec MisBidCall;     // the turn's first insufficient call at its base level; '0's = none
extern i32 MisBidCount;         // insufficient calls in the user's current turn
extern bool HumanLevelSetF;     // the user's level was set by a rule, not typed
extern TCallRec SavedSideLastCall; // the side's last call when the user's turn began
extern Arr<i32, 1, 5> SavedTurnCounters;  // pass counters W, N, E, S and the last caller
extern bool IgnoreNextInput;    // a dialog has just closed: the next stray input is swallowed
extern bool HandsMenuUsed;
extern bool DblRedblSeen;       // the bidding box's double handling; cleared at West's turn      // other hands are on show; the next click only ends the view

} // namespace kestrix
