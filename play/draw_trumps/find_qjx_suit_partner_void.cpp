#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// A side suit of the leader's Q-J-x where partner is void: ChosenSuit. To be built.
bool FindQJxSuitPartnerVoid() { return false; }

} // namespace kestrix
