// Small suit pickers of the notrump auctions.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit (S, H, C, D) other than the main suit (the higher of two
// equal long suits, else the strictly longest) with four or more cards
// headed by the jack or better; 'b' when none or with no main suit.
WideChar OtherJackUpFourCardSuit();

} // namespace kestrix
