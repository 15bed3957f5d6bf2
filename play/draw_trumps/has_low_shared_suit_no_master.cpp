#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// A side suit both hands hold low, without the master. To be built.
bool HasLowSharedSuitNoMaster() { return false; }

} // namespace kestrix
