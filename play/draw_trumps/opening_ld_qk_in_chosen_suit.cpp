#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// The opening lead was the queen or king of ChosenSuit, as the chain reads it. To be built.
bool OpeningLdQKInChosenSuit() { return false; }

} // namespace kestrix
