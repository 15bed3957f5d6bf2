#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// The first side suit where the leader holds K-x, the ace still out: the suit, 0 for none. To be built.
i32 FindKxDoubletonAceOut() { return 0; }

} // namespace kestrix
