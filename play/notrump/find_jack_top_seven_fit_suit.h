// The first suit other than exceptSuit (0: none) in which the side holds
// seven or more cards and one hand is topped by the jack with the other's
// top below it, or partner's top is the jack and CurSeat's the jack or
// higher; ChosenSuit := it.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindJackTopSevenFitSuit(i32 exceptSuit);

} // namespace kestrix
