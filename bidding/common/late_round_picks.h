// Small tests and pickers of the late rounds over the hand to act, the
// side's calls and the cue-bid marks.
#pragma once

#include "core/state.h"

namespace kestrix {

// Some suit the side has not shown is held with at most one card.
bool ShortInUnshownSuit();

} // namespace kestrix
