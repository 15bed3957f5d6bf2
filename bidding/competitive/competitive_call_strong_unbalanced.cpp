// The competitive call with a strong unbalanced hand.
#include "bidding/competitive/competitive_tk_out_dbl_frame.h"

namespace kestrix::competitive {

// Comes with the rest of the competitive call; decides nothing yet.
void CompetitiveStrongUnbalancedRules(CompetitiveTkOutDblFrame&) {}

} // namespace kestrix::competitive
