#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// The first side suit the leader holds below the nine with partner's five to the king, untouched: ChosenSuit. To be built.
bool FindLowSuitPartnerKingFive() { return false; }

} // namespace kestrix
