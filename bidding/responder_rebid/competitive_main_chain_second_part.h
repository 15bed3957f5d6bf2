// The rule groups of the competitive fourth call's main chain, second part,
// tried in this order by CompetitiveMainChainSecondPart; each returns true
// when one of its rules decided (a rule may decide on no call: the closing
// step then runs).
#pragma once

#include "bidding/responder_rebid/competitive_fourth_call_frame.h"

namespace kestrix::responder_rebid {

// Partner's negative and penalty doubles, splinters and lead-directing
// doubles, the side's two-level sequences and their raises, slam moves with
// an agreed strain, and the side's suit raised over their one-level suit.
bool CompetitiveDoublesAndTwoLevelRules(CompetitiveFourthCallFrame& f);
// Notrump and long suits after partner's rebids, the side's strong two,
// raises of an agreed major, and the ace asks and six-level bids of the
// slam hands.
bool CompetitiveSlamAndLongSuitRules(CompetitiveFourthCallFrame& f);
// Partner's contract over their interference, the side's strong two over
// their bids, and the last raises and notrump bids of the chain.
bool CompetitiveOverInterferenceRules(CompetitiveFourthCallFrame& f);

} // namespace kestrix::responder_rebid
