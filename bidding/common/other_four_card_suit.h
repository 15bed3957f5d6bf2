// The hand's first four-card suit outside the side's first-bid suit.
#pragma once

#include "core/state.h"

namespace kestrix {

// The letter of the first suit (spades, hearts, clubs, diamonds) other than
// the side's first-bid suit in which the hand holds four or more cards;
// 'b' when there is none.
WideChar OtherFourCardSuit();

} // namespace kestrix
