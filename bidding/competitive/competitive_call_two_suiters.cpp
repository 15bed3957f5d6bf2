// The competitive call of the intervener, of two equal long suits and facing
// a passed partner; the two-suiter, notrump and jump-shift rules.
#include "bidding/competitive/competitive_tk_out_dbl_frame.h"

namespace kestrix::competitive {

// Comes with the rest of the competitive call; decides nothing yet.
void CompetitiveIntervenerRules(CompetitiveTkOutDblFrame&) {}
// Comes with the rest of the competitive call; decides nothing yet.
void CompetitiveEqualLongSuitRules(CompetitiveTkOutDblFrame&) {}
// Comes with the rest of the competitive call; decides nothing yet.
void CompetitivePassedPartnerRules(CompetitiveTkOutDblFrame&) {}
// Comes with the rest of the competitive call; decides nothing yet.
void CompetitiveTwoSuiterRules(CompetitiveTkOutDblFrame&) {}

} // namespace kestrix::competitive
