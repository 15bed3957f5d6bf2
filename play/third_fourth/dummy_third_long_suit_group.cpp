// Dummy's third hand: the guarded long-suit group, first half.
#include "play/third_fourth/dummy_third_hand.h"

namespace kestrix {

// Not built yet: chooses nothing.
bool DummyThirdLongSuitGroup(bool&, bool&, const DummyThirdFacts&) { return false; }

} // namespace kestrix
