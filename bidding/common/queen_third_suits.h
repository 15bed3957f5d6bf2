// How many suits of the hand hold the queen as their third card.
#pragma once

#include "core/state.h"

namespace kestrix {

i32 CountQueenThirdSuits();

} // namespace kestrix
