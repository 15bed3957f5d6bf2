// The takeout-double rebid: the rules under the side's call flag.
#include "bidding/competitive/takeout_double_rebid_frame.h"

namespace kestrix::competitive {

// Its rules come with a later step; until then it decides nothing.
void RebidUnderCallFlag(TkOutDblRebidFrame&) {}

} // namespace kestrix::competitive
