#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// An untouched side suit of A-x opposite partner's Q-J: ChosenSuit. To be built.
bool FindAxOppositeQJSuit() { return false; }

} // namespace kestrix
