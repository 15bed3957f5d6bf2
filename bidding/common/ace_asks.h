// The ace asks of the slam rules (Blackwood 4NT or Gerber 4C), the next
// first-round-control cue bid, and the tests that let a rule try for slam.
#pragma once

#include "core/state.h"

namespace kestrix {

// done := true, NewLevel '4', strain 't' (Blackwood) or 'c' (Gerber), the
// asker and the side's marks; the caller makes the bid.
void StartAceAsk(bool& done, WideChar& strain);
// The strain of the next ace (or void) cue bid, marked cue-bid; '0' none.
WideChar AceControlCueBid();
bool HasSlamControls();
// The hand has the values for an ace ask over the side's agreed strain.
bool AceAskValues();
bool TwoUncuedAces();
// A strain below an uncontrolled suit, as a fallback cue bid; '0' none.
WideChar StrainBelowUncontrolledSuit();

} // namespace kestrix
