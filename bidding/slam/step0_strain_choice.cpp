// Placeholder: the strain choice decides nothing until its rules are written.
#include "bidding/slam/step0_frame.h"

namespace kestrix::step0 {

void Step0StrainChoice(Step0Frame&) {}

} // namespace kestrix::step0
