#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// The first suit where partner holds K-x and the leader one or two cards: ChosenSuit. To be built.
bool FindPartnerKxShortSuit() { return false; }

} // namespace kestrix
