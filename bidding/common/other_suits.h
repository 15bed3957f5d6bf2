// Suit pickers of the responder's rebid rules shared with the opening rules.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit, other than the side's agreed suit and the main suit (the
// higher of two equal long suits, else the side's first-bid suit), holding
// five or more cards or four or more headed by the jack or higher; 'b' none.
WideChar OtherBiddableSuitChar();

} // namespace kestrix
