// Suit pickers of the notrump rules that read the opponents' last suit and
// their transfer.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit (spades, hearts, clubs, diamonds) of four or more cards
// other than the opponents' last suit, or, while a transfer is pending or
// done, other than the suit their transfer showed; 'b' none.
WideChar OtherUnbidFourCardSuit();
// With two equal suits of five or more cards: the first other suit of five
// or more headed by the jack or better above the opponents' last suit, else
// the higher equal suit when it is above that suit and so headed; 'b' else.
WideChar EqualLongSuitAboveOpp();

} // namespace kestrix
