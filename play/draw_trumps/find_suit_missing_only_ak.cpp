#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// An untouched side suit missing only the ace and king: ChosenSuit. To be built.
bool FindSuitMissingOnlyAK() { return false; }

} // namespace kestrix
