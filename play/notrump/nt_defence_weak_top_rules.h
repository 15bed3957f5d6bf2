// The defenders' lead towards a weak top card in dummy: low in the suit
// where CurSeat's top card is above dummy's, then the card refined by the
// holdings around it, or a switch that suits the hand better.
#pragma once

#include "play/notrump/nt_lead_frame.h"

namespace kestrix {

// Runs only while Done is False; may take back its own decision in two
// cases, so that the later rules still run.
void NTDefenceWeakDummyTopRules(bool& Done, TNTLeadFrame& f);

} // namespace kestrix
