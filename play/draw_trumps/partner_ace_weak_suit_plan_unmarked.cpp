#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// Partner's ace of the short weak suit while the plan names ChosenSuit unmarked. To be built.
bool PartnerAceWeakSuitPlanUnmarked() { return false; }

} // namespace kestrix
