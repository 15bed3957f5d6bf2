#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// The first suit partner can ruff under the leader's low cards: the suit, 0 for none. To be built.
i32 FindSideSuitPartnerCanRuff() { return 0; }

} // namespace kestrix
