// Placeholder: the preselection writes no level until its rules are written.
#include "bidding/slam/step0_frame.h"

namespace kestrix::step0 {

void Step0LevelPreselection(Step0Frame&) {}

} // namespace kestrix::step0
