#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// The first suit, neither CurSuit nor trumps, where the leader holds K-Q bare: ChosenSuit. To be built.
bool FindKQDoubletonSuit() { return false; }

} // namespace kestrix
