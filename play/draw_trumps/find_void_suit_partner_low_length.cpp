#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// A side suit the leader is void in where partner holds low length: ChosenSuit (restored on no). To be built.
bool FindVoidSuitPartnerLowLength() { return false; }

} // namespace kestrix
