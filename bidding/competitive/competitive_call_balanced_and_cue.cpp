// The competitive call with a balanced hand, and the cue bids.
#include "bidding/competitive/competitive_tk_out_dbl_frame.h"

namespace kestrix::competitive {

// Comes with the rest of the competitive call; decides nothing yet.
void CompetitiveBalancedAndCueRules(CompetitiveTkOutDblFrame&) {}

} // namespace kestrix::competitive
