// The fourth call after a takeout-double auction: the ace replies and the first rules.
#include "bidding/competitive/takeout_double_fourth_call_frame.h"

namespace kestrix::competitive {

// Its rules come with a later step; until then each decides nothing.
void FourthCallFirstRules(TkOutDblFourthFrame&) {}
void FourthCallFirstRulesLevelFixed(TkOutDblFourthFrame&) {}

} // namespace kestrix::competitive
