#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// The number of suits whose ace the side holds on top or has been played. To be built.
i32 CountAcesSideOrPlayed() { return 0; }

} // namespace kestrix
