// Dummy's third hand: the long-suit group's second half and the run-out
// position's closing rules.
#include "play/third_fourth/dummy_third_hand.h"

namespace kestrix {

// Not built yet: choose nothing.
bool DummyThirdLongSuitSecondHalf(bool&, bool&, const DummyThirdFacts&) { return false; }
bool DummyThirdRunOutClose(bool&, bool&, const DummyThirdFacts&) { return false; }

} // namespace kestrix
