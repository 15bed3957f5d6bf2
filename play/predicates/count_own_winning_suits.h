// How many suits a hand of the side can win at once with its top card.
#pragma once

#include "core/state.h"

namespace kestrix {

// The suits other than trumps in which CurSeat's top card is a sure trick:
// the side holds every card left in the suit, or the top card is the ace,
// or an honour whose higher cards are played or with partner. In a suit
// contract the count is 0 until all trumps are accounted for. CurSuit
// restored.
i32 CountOwnWinningSuits();
// The same count for partner's top card.
i32 CountPartnerWinningSuits();

} // namespace kestrix
