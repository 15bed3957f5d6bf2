#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// An untouched side suit of A-K-x opposite partner's length: ChosenSuit. To be built.
bool FindAKxOppositeLongSuit() { return false; }

} // namespace kestrix
