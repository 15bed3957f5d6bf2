#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// Partner's winning top card of ChosenSuit with the two cards below it still out. To be built.
bool PartnerWinnerTwoBelowOut() { return false; }

} // namespace kestrix
