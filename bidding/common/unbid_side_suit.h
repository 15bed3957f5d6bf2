// A side suit the side has not named that is not the hand's shortness.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit (spades, hearts, clubs, diamonds) in neither the side's
// first-bid nor third-bid strain that is neither the hand's first void suit
// nor its first singleton suit; 'b' none.
WideChar UnbidSideSuit();

} // namespace kestrix
