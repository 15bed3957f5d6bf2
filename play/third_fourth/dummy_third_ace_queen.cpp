// Dummy's third hand: the ace-queen over a missing king, the chain's end.
#include "play/third_fourth/dummy_third_hand.h"

namespace kestrix {

// Not built yet: chooses nothing.
bool DummyThirdAfterMainBlock(bool&, const DummyThirdFacts&) { return false; }

} // namespace kestrix
