// Dummy's third hand: the main block's rules from the trump finesse on, and
// the inner block.
#include "play/third_fourth/dummy_third_hand.h"

namespace kestrix {

// Not built yet: chooses nothing.
bool DummyThirdMainBlockLater(bool&, bool&, const DummyThirdFacts&) { return false; }

} // namespace kestrix
