// A side suit worth naming on the way to slam.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit (S, H, C, D), other than the side's fourth-bid suit and
// the agreed suit, with three or more cards headed by the jack or better:
// ChosenSuit := it and true; false (ChosenSuit unchanged) when none.
bool FindSideSuitWithHonour();

} // namespace kestrix
