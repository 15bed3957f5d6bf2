// The fourth call after a takeout-double auction: the side's cue bid and the jump auctions.
#include "bidding/competitive/takeout_double_fourth_call_frame.h"

namespace kestrix::competitive {

// Its rules come with a later step; until then each decides nothing.
void FourthCallCueBidBlock(TkOutDblFourthFrame&) {}
void FourthCallJumpRules(TkOutDblFourthFrame&) {}

} // namespace kestrix::competitive
