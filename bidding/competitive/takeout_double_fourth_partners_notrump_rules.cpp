// The fourth call after a takeout-double auction: partner's notrump and the rules after it.
#include "bidding/competitive/takeout_double_fourth_call_frame.h"

namespace kestrix::competitive {

// Its rules come with a later step; until then each decides nothing.
void FourthCallNotrumpBlock(TkOutDblFourthFrame&) {}
void FourthCallAfterNotrumpRules(TkOutDblFourthFrame&) {}

} // namespace kestrix::competitive
