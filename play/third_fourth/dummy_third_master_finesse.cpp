// Dummy's third hand: its master with a finesse card beside it over the
// card now winning.
#include "play/third_fourth/dummy_third_hand.h"

namespace kestrix {

// Not built yet: chooses nothing.
bool DummyThirdMasterAndFinesse(bool&, const DummyThirdFacts&) { return false; }

} // namespace kestrix
