#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// An untouched six-card fit with partner's queen third: ChosenSuit. To be built.
bool FindSixFitPartnerAKQ() { return false; }

} // namespace kestrix
