#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// Exactly one of the three highest cards played in ChosenSuit is an opponent's honour. To be built.
bool OneOppHonourAmongTopPlayed() { return false; }

} // namespace kestrix
