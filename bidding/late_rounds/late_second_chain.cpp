// The late-auction decider's second chain: the groups after the opening
// chain, tried in order while the turn is open.
#include <iterator>

#include "bidding/late_rounds/late_second_chain_groups.h"

namespace kestrix::late_rounds {

namespace {

using Group = bool (*)(LateAuctionFrame&);

constexpr Group kGroups[] = {
    NotrumpDefenceRules, HelpSuitTryRules,   DruryRules,          GameAndSlamTries, NewMinorForcingRules,
    ConventionHandOffs,  AgreedMajorRules,   TakeoutDoublerRules, AceAskReplies,
};

} // namespace

void LateSecondChain(LateAuctionFrame& f)
{
    for (Group group : kGroups) {
        if (TurnSettled(f)) return;
        group(f);
    }
}

} // namespace kestrix::late_rounds
