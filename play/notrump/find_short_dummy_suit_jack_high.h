// The first suit but AvoidSuit and dummy's long suit where dummy's top card
// is the jack or lower (or dummy is void) and dummy started with at most
// three cards: ChosenSuit.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindShortDummySuitJackHigh();

} // namespace kestrix
