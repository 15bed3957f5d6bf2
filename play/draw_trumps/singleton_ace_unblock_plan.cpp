#include "play/draw_trumps/draw_trump_tests.h"

namespace kestrix {

// A singleton ace to unblock, with the plan set for partner's suit. To be built.
bool SingletonAceUnblockPlan() { return false; }

} // namespace kestrix
