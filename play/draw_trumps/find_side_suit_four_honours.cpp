#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// A side suit where both hands hold four tens-or-better and were dealt two top honours: ChosenSuit. To be built.
bool FindSideSuitFourHonours() { return false; }

} // namespace kestrix
