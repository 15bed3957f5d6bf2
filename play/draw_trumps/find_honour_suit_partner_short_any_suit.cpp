#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// The first suit, trumps included, of the side's honours where partner is short: ChosenSuit. To be built.
bool FindHonourSuitPartnerShortAnySuit() { return false; }

} // namespace kestrix
