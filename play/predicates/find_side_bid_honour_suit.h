// The first suit the side to play bid in which its bidder still holds the
// jack or better on top.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

// Fills `call` with '0' in all three cells, then writes the strain letter
// of the first suit (spades, hearts, clubs, diamonds) that CurSeat or its
// partner bid (BidSuits) and in which that seat's top card is the jack or
// higher into its strain cell. With no such suit the strain stays '0', which
// LetterToSuit reads as no suit (-1).
void FindSideBidHonourSuit(TCallRec& call);

} // namespace kestrix
