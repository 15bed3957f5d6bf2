// The competitive call: take-out doubles, long suits and cue bids.
#include "bidding/competitive/competitive_tk_out_dbl_frame.h"

namespace kestrix::competitive {

// Comes with the rest of the competitive call; decides nothing yet.
void CompetitiveDoubleAndLongSuitRules(CompetitiveTkOutDblFrame&) {}

} // namespace kestrix::competitive
