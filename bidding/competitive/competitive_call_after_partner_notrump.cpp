// The competitive call after partner's notrump.
#include "bidding/competitive/competitive_tk_out_dbl_frame.h"

namespace kestrix::competitive {

// Comes with the rest of the competitive call; decides nothing yet.
void CompetitiveAfterPartnerNotrumpRules(CompetitiveTkOutDblFrame&) {}

} // namespace kestrix::competitive
