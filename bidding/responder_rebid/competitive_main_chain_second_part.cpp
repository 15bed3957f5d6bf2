// The competitive fourth call's main chain, second part: its three rule
// groups in order. A bid without a level keeps the level last written.
#include "bidding/responder_rebid/competitive_main_chain_second_part.h"

namespace kestrix::responder_rebid {

bool CompetitiveMainChainSecondPart(CompetitiveFourthCallFrame& f)
{
    return CompetitiveDoublesAndTwoLevelRules(f) || CompetitiveSlamAndLongSuitRules(f) ||
           CompetitiveOverInterferenceRules(f);
}

} // namespace kestrix::responder_rebid
