// The first side suit partner holds two cards of where the leader's second
// card is the king over a third card below the queen and partner's top is
// not the queen: ChosenSuit := it, marked for the leader.
#pragma once

#include "core/state.h"

namespace kestrix {

bool KingSecondLeadToDoubleton();

} // namespace kestrix
