// The middle decider's groups after its minor-suit groups, in order: the
// strong two-bid and the second long suit; the seat that did not open and
// the opener in competition; then, by the range of the side's last call and
// the contract, either the reverse follow-ups, the slam sequence and the
// three-level group (which always decides), or the game-level group.
#include "bidding/late_rounds/open3_mid_frame.h"

namespace kestrix::late_rounds {

bool Open3MidLaterRules(Open3MidFrame& f)
{
    if (Open3MidStrongTwoRules(f)) return true;
    if (Open3MidPartnerAndCompetitionRules(f)) return true;
    if (!Open3MidThreeLevelInRange(f)) return Open3MidGameLevelRules(f);
    if (Open3MidReverseFollowUpRules(f)) return true;
    if (Open3MidSlamSequenceGoesOn(f)) return true;
    return Open3MidThreeLevelRules(f);
}

} // namespace kestrix::late_rounds
