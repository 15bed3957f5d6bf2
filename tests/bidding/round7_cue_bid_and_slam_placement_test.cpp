// The round-seven decider's rules for the side's cue-bid sequences below
// its agreed suit, through the round dispatcher: North's hand (spades,
// hearts, clubs, diamonds), the side's seven bids from South's deal, the
// side's cue-bid mark and agreed suit, and the call the named rule makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bid_memory.h"
#include "core/sides.h"
#include "tests/bidding/deep_round_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

DeepMarks Cued(WideChar agreed)
{
    DeepMarks m;
    m.Agreed = agreed;
    m.Cued = true;
    return m;
}

class RoundSevenCueBids : public ::testing::TestWithParam<DeepRow> {};

TEST_P(RoundSevenCueBids, MakesTheCallItsRuleChooses)
{
    const DeepRow& row = GetParam();
    EXPECT_EQ(NorthsDeepCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// 1D 1S 2D 3C 4D 4H, partner's 6NT: diamonds agreed, then partner's slam.
const std::vector<std::string> kPartnersSixNotrump = {"1D", "1S", "2D", "3C", "4D", "4H", "6N"};
// 1H 1S 2H 3C 3H, our cue 3S, partner's cue 4D.
const std::vector<std::string> kPartnersCueBelowHearts = {"1H", "1S", "2H", "3C", "3H", "3S", "4D"};

const DeepRow kCueBidRows[] = {
    {"partner's notrump slam over the agreed minor stands", "K432.Q32.K32.Q32", kPartnersSixNotrump, {}, "P",
     Cued('d')},
    {"nothing more to show over partner's cue: the agreed suit closes", "Q32.K432.Q32.432", kPartnersCueBelowHearts,
     {}, "4H", Cued('h')},
};
INSTANTIATE_TEST_SUITE_P(CueBidRows, RoundSevenCueBids, ::testing::ValuesIn(kCueBidRows), DeepRowName);

} // namespace
