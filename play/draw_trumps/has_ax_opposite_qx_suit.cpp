#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// A side suit of A-x opposite Q-x between the two hands. To be built.
bool HasAxOppositeQxSuit() { return false; }

} // namespace kestrix
