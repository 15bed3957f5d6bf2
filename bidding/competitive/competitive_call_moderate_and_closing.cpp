// The competitive call with a moderate hand, and the closing notrump rules.
#include "bidding/competitive/competitive_tk_out_dbl_frame.h"

namespace kestrix::competitive {

// Comes with the rest of the competitive call; decides nothing yet.
void CompetitiveModerateHandRules(CompetitiveTkOutDblFrame&) {}
// Comes with the rest of the competitive call; decides nothing yet.
void CompetitiveClosingNotrumpRules(CompetitiveTkOutDblFrame&) {}

} // namespace kestrix::competitive
