// A side suit nobody has touched in which the partner holds the ace.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit (spades to diamonds), not trumps and with no card of it
// played, in which the partner holds two or more cards headed by the ace
// with its second card below the king, CurSeat two or more below the king,
// and the hand as dealt (BidHand) at most two: ChosenSuit := it. CurSuit is
// put back.
bool FindUntouchedPartnerAceSuit();

} // namespace kestrix
