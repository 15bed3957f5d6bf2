// Dummy's third hand: the test that sends dummy's long suit to its run-out
// rules instead of the long-suit group.
#pragma once

#include "play/third_hand/dummy_third_hand.h"

namespace kestrix {

// The declarer's card holds the trick, the declarer is out of the suit led
// and dummy can beat it with a card to spare in the suit that is both its
// notrump long suit and its longest dealt suit, while the opponents cannot
// defeat the contract with one trick, the second hand has followed, dummy has
// not two top winners, and winners remain outside the suit led.
bool DummyHoldsRunOutPosition(const DummyThirdFacts& f);

} // namespace kestrix
