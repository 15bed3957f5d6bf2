// The competitive call after a forcing or cue-bid sequence.
#include "bidding/competitive/competitive_tk_out_dbl_frame.h"

namespace kestrix::competitive {

// Comes with the rest of the competitive call; decides nothing yet.
void CompetitiveAfterForcingRules(CompetitiveTkOutDblFrame&) {}

} // namespace kestrix::competitive
