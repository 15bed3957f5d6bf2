// The competitive fourth call's main chain, second part.
#include "bidding/responder_rebid/competitive_fourth_call_frame.h"

namespace kestrix::responder_rebid {

// Still to be built: it decides nothing yet.
bool CompetitiveMainChainSecondPart(CompetitiveFourthCallFrame&) { return false; }

} // namespace kestrix::responder_rebid
