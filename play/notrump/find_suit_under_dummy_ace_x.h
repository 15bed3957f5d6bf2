// The first suit but trumps, AvoidSuit and dummy's long suit where dummy
// holds two or more headed by the ace over the nine or lower, and CurSeat
// holds a card: ChosenSuit.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindSuitUnderDummyAceX();

} // namespace kestrix
