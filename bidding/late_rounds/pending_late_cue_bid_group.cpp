#include "bidding/late_rounds/late_auction_frame.h"

namespace kestrix::late_rounds {

// Stand-in until this rule group is built: it decides nothing.
void LateCueBidGroup(LateAuctionFrame&) {}

} // namespace kestrix::late_rounds
