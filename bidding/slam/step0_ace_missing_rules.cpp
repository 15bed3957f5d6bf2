// Placeholder: these rules decide nothing until they are written.
#include "bidding/slam/step0_frame.h"

namespace kestrix::step0 {

bool Step0AceMissingRules(Step0Frame&) { return false; }

} // namespace kestrix::step0
