// A suit for a defender to open that nobody has named.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit, spades to diamonds, that is not trumps, not bid in the
// auction, not AvoidSuit and not `exceptSuit`: ChosenSuit; false when none.
bool FindUnbidSuitExcept(i32 exceptSuit);

} // namespace kestrix
