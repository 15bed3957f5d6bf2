// The control cue bid used by the rebid rules and the later rounds.
#pragma once

#include "core/state.h"

namespace kestrix {

// Cue bids an ace below the agreed suit, bids game in the agreed strain when
// there is none to show, or chooses a pass (cuePassF, PassChosenF) when the
// right-hand opponent bid and the cue bid would fall below the contract's
// strain. Always decides.
void ControlCueBidOrPass(bool& decided, bool& cuePassF, bool& callFlagWanted, WideChar& strain);

} // namespace kestrix
