#include "bidding/late_rounds/open3_mid_frame.h"

namespace kestrix::late_rounds {

// Comes with the later late-round rules.
bool Open3MidGameLevelLastRules(Open3MidFrame&) { return false; }

} // namespace kestrix::late_rounds
