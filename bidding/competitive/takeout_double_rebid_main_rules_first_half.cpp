// The takeout-double rebid: the first half of the main rules.
#include "bidding/competitive/takeout_double_rebid_frame.h"

namespace kestrix::competitive {

// Its rules come with a later step; until then it decides nothing.
void RebidMainRulesFirstHalf(TkOutDblRebidFrame&) {}

} // namespace kestrix::competitive
