// The competitive call's blocks tried while nothing is decided: a strong
// hand after partner's pass (the take-out double, the jump in a long suit,
// the Michaels cue bid, the double of a three-level contract), the raise of
// partner without one longest suit, and the jump of a strong hand with few
// losers. Rows of hand, auction and expected call through the decider; East
// deals and North acts after the calls.
#include <gtest/gtest.h>

#include "tests/support/bidding_fixture.h"
#include "tests/support/competitive_call_rows.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

constexpr i32 kEast = 2;

void MichaelsOn() { SetConvs({{"MichaelsCueBF", 1}}); }
void MichaelsOff() { SetConvs({{"MichaelsCueBF", 0}}); }

class CompetitiveLongSuitCall : public ::testing::TestWithParam<CompetitiveRow> {};

TEST_P(CompetitiveLongSuitCall, CallsAsTheRulesSay)
{
    const CompetitiveRow& row = GetParam();
    EXPECT_EQ(CompetitiveCallOf(row), row.Expected) << row.Name << ": " << row.Hand;
}

// Partner passed their diamond opening and the responder passed too.
const std::vector<std::string> kBalancingSeat = {"1D", "P", "P"};
// Partner overcalled in hearts over their diamonds.
const std::vector<std::string> kPartnersHeartOvercall = {"1D", "1H", "P"};

const CompetitiveRow kRows[] = {
    // Strong, partner silent, no five-card suit: the take-out double.
    {"4-4-4-1 short in their spades: take-out double", "2.AKJ2.AQ32.KQ32", kEast, {"1D", "P", "1S"}, "X"},
    // Strong with a long suit and few losers.
    {"six solid spades in the balancing seat, no Michaels: the jump", "AKQJ32.A2.KQ2.2", kEast, kBalancingSeat, "2S",
     MichaelsOff},
    {"the same with Michaels cue bids: the cue bid", "AKQJ32.A2.KQ2.2", kEast, kBalancingSeat, "2D", MichaelsOn},
    {"the same over their three diamonds, no Michaels: double", "AKQJ32.A2.KQ2.2", kEast, {"3D", "P", "P"}, "X",
     MichaelsOff},
    // No single longest suit, a fit with partner's hearts.
    {"4-4-4-1 with four hearts below the three level: the jump raise", "AK32.KQ32.AQ32.2", kEast,
     kPartnersHeartOvercall, "3H"},
    {"five-five with five good hearts facing partner's hearts: game", "AK432.KQJ32.A2.2", kEast,
     kPartnersHeartOvercall, "4H"},
    // A strong hand with few losers after their raise.
    {"six solid clubs and two losers: the jump over their raise", "AKQ.2.AKQJ32.AK2", kEast, {"1D", "1H", "2D"},
     "4C"},
};

INSTANTIATE_TEST_SUITE_P(Rows, CompetitiveLongSuitCall, ::testing::ValuesIn(kRows), RowNameOf<CompetitiveRow>);

// Partner's double already stands on their contract: the strong hand's
// take-out double cannot be made (it would redouble partner's double), so
// the seat passes, with one call.
TEST(CompetitiveLongSuitCallFaults, NoDoubleOverPartnersDouble)
{
    const CompetitiveRow row{"over partner's double", "2.AKJ2.AQ32.KQ32", kEast, {"1S", "X", "P"}, "P"};
    EXPECT_EQ(CompetitiveCallOf(row), "P");
}

} // namespace
