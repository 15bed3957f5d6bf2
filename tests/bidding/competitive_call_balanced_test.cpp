// The competitive call with 19 or more points and a balanced hand: notrump
// by range and stoppers, the double with their last suit stopped, the cue
// bid in their suit below game and the penalty double of their game. Rows
// of hand, auction and expected call through the decider; East deals and
// North acts after the calls.
#include <gtest/gtest.h>

#include "tests/support/competitive_call_rows.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

constexpr i32 kEast = 2;

class CompetitiveBalancedCall : public ::testing::TestWithParam<CompetitiveRow> {};

TEST_P(CompetitiveBalancedCall, CallsAsTheRulesSay)
{
    const CompetitiveRow& row = GetParam();
    EXPECT_EQ(CompetitiveCallOf(row), row.Expected) << row.Name << ": " << row.Hand;
}

// Partner passed their diamond opening and the responder passed too.
const std::vector<std::string> kBalancingSeat = {"1D", "P", "P"};
// Partner overcalled in hearts and they raised their diamonds.
const std::vector<std::string> kOverTheirRaise = {"1D", "1H", "2D"};

const CompetitiveRow kRows[] = {
    // In the balancing seat over a one-level opening.
    {"five spades, no diamond stopper: spades", "AQJ32.K2.AKQ.432", kEast, kBalancingSeat, "1S"},
    {"19 with their diamonds stopped over partner's hearts: notrump at once", "AQ32.K2.KQ32.AJ2", kEast,
     {"1D", "1H", "P"}, "1N"},
    // Partner's two clubs over their diamonds.
    {"22 balanced with their diamonds stopped: the notrump jump", "AK32.KQ2.KJ2.AQ2", kEast, {"1D", "2C", "P"},
     "3N"},
    // Their second bid with partner silent or in hearts.
    {"20 with their new clubs stopped, not their diamonds: double", "AK32.AQ2.AQ2.J32", kEast, {"1D", "P", "2C"},
     "X"},
    {"19 without a diamond stopper over their raise: the cue bid", "AKJ2.K2.AKJ2.432", kEast, kOverTheirRaise, "3D"},
    {"24 with their spades stopped, not their diamonds: 3NT", "AKQ2.AQ2.AKQ2.32", kEast, {"1D", "1H", "1S"}, "3N"},
    // Their game.
    {"21 with their spades stopped over their game: penalty double", "KJ2.32.AKQ2.AKJ2", kEast, {"1S", "2H", "4S"},
     "X"},
    {"19 facing a passed partner over their game: penalty double", "KJ2.A2.AKQ2.QJ32", kEast, {"1S", "P", "4S"}, "X"},
};

INSTANTIATE_TEST_SUITE_P(Rows, CompetitiveBalancedCall, ::testing::ValuesIn(kRows), RowNameOf<CompetitiveRow>);

// After partner's take-out double of their hearts the side's length counts
// the doubled suit, but partner bid no suit: there is nothing to raise, and
// the balanced hand without a heart stopper cue-bids their suit instead of
// a jump raise in no strain.
TEST(CompetitiveBalancedCallFaults, NoRaiseOfPartnersDouble)
{
    const CompetitiveRow row{"after partner's double", "AKQ2.5432.AK2.KQ", kEast, {"1H", "X", "P"}, "2H"};
    EXPECT_EQ(CompetitiveCallOf(row), "2H");
}

} // namespace
