// The six-level rules of the asker's call at stage '2'.
#include "bidding/slam/step2_frame.h"

namespace kestrix::step2 {

// Not yet built: the six-level choice decides nothing, so the caller's
// closing step makes no call.
void Step2SixLevelRules(Step2Frame&) {}

} // namespace kestrix::step2
