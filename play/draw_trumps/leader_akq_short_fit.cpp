#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// An untouched short fit where the leader holds three to the queen. To be built.
bool LeaderAKQShortFit() { return false; }

} // namespace kestrix
