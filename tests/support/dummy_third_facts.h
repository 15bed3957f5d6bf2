// Test fixture for dummy's third-hand rule groups called directly: their
// working values taken from the trick set up by the trick fixture.
#pragma once

#include "play/third_hand/dummy_third_hand.h"

namespace kestrix::test {

// The suit led, the trump suit and the declarer from the table; the cards
// dummy has played, whether trumps are all counted and whether the suit led
// is the side's marked long suit as given.
DummyThirdFacts DummyThirdFactsOf(i32 tricksDone, bool trumpsCounted, bool ledSideLong);

} // namespace kestrix::test
