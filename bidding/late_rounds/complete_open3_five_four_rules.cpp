#include "bidding/late_rounds/complete_open3_frame.h"

namespace kestrix::late_rounds {

// Comes with the later late-round rules.
bool CompleteOpen3FiveFourRules(CompleteOpen3Frame&) { return false; }

} // namespace kestrix::late_rounds
