// The other four-card major a hand can still show.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first major (spades, then hearts) other than the hand's main suit (the
// higher of two equal long suits, else the side's first-bid suit) and the
// side's third bid's suit, with four or more cards headed by the jack or
// better; 'b' none.
WideChar OtherFourCardMajorWithHonour();

} // namespace kestrix
