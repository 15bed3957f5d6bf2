// The fourth call after a takeout-double auction: the call-flag block, the answer-suit tail and the last rules.
#include "bidding/competitive/takeout_double_fourth_call_frame.h"

namespace kestrix::competitive {

// Its rules come with a later step; until then each decides nothing.
void FourthCallCallFlagBlock(TkOutDblFourthFrame&) {}
void FourthCallLastRules(TkOutDblFourthFrame&) {}

} // namespace kestrix::competitive
