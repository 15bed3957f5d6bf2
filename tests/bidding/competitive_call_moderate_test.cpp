// The competitive call with a moderate hand and the closing notrump rules,
// through the decider: the raise or pass with support and no long suit (by
// the double made against the side), the closing raise with four trumps
// that always ends the search, 3NT with their suits stopped, 2NT with a
// balanced hand and no fit, and the long suit of the seat's own. East
// deals and North acts after the calls; hands are spades.hearts.clubs.diamonds.
#include <gtest/gtest.h>

#include "bidding/competitive/entries.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/competitive_call_rows.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

constexpr i32 kEast = 2;
constexpr i32 kSouth = 3;

// North entered over their opening.
void NorthIntervened() { Intervener = 'N'; }

class CompetitiveModerateCall : public ::testing::TestWithParam<CompetitiveRow> {};

TEST_P(CompetitiveModerateCall, CallsAsTheRulesSay)
{
    const CompetitiveRow& row = GetParam();
    EXPECT_EQ(CompetitiveCallOf(row), row.Expected) << row.Name << ": " << row.Hand;
}

// Partner opened 1H and West doubled for take-out.
const std::vector<std::string> kOverTheirDouble = {"1H", "X"};
// North overcalled their diamonds, then partner, a passed hand, bid clubs.
const std::vector<std::string> kAfterPartnersClubs = {"1D", "P", "1H", "1S", "P", "2C", "P"};

const CompetitiveRow kModerateRows[] = {
    // Support for partner's spades with no long suit of its own.
    {"four spades, four-four shape, 16 facing partner's 1S: the raise", "KJ32.K32.A2.KQ32", kEast, {"1D", "1S", "P"},
     "2S"},
    // After their take-out double of partner's hearts.
    {"four hearts and a singleton over their double: the raise", "KQ32.KQJ2.A.Q432", kSouth, kOverTheirDouble, "2H"},
    {"four hearts and no short suit over their double: pass", "KQ32.KQJ2.A2.Q43", kSouth, kOverTheirDouble, "P"},
    // The intervener after partner's clubs.
    {"the intervener with 16 and no heart stopper: the cue bid in their hearts", "AQJ32.32.K32.AQ2", kEast,
     kAfterPartnersClubs, "2H", NorthIntervened},
    {"the intervener with both their suits held: notrump", "AKJ32.K2.K32.Q32", kEast, kAfterPartnersClubs, "2N", NorthIntervened},
};
INSTANTIATE_TEST_SUITE_P(Moderate, CompetitiveModerateCall, ::testing::ValuesIn(kModerateRows), RowNameOf<CompetitiveRow>);

const CompetitiveRow kClosingRows[] = {
    // Four trumps below game: the raise ends the search.
    {"four spades, long clubs and 19 adjusted facing partner's 1S: game", "KQ32.2.AKJ32.Q32", kEast,
     {"1D", "1S", "P"}, "4S"},
    // Notrump.
    {"16 balanced, two hearts, their diamonds held: 2NT", "KJ2.K2.AQ32.K432", kEast, {"1D", "1H", "P"}, "2N"},
    // The seat's own long suit.
    {"five good clubs and a singleton heart facing partner's 1H: clubs", "AK32.2.KQJ32.Q32", kEast,
     {"1D", "1H", "P"}, "2C"},
};
INSTANTIATE_TEST_SUITE_P(Closing, CompetitiveModerateCall, ::testing::ValuesIn(kClosingRows), RowNameOf<CompetitiveRow>);

// After partner's take-out double the side's length counts their doubled
// hearts, but partner named no strain: there is nothing to raise, and the
// hand bids its own clubs instead of a raise in no strain (which would have
// left the turn to the pass).
TEST(CompetitiveModerateCallFaults, NoRaiseOfPartnersDouble)
{
    const CompetitiveRow row{"after partner's double", "K2.KJ32.AKJ32.32", kEast, {"1H", "X", "P"}, "2C"};
    EXPECT_EQ(CompetitiveCallOf(row), "2C");
}

// The intervener's cue bid carries the side's call flag and the manual's
// alert where it is switched on.
TEST(CompetitiveModerateCallMarks, TheCueBidRaisesTheCallFlagAndTheAlert)
{
    const CompetitiveRow row{"the cue bid", "AQJ32.32.K32.AQ2", kEast, kAfterPartnersClubs, "2H", [] {
                                 NorthIntervened();
                                 SetConvs({{"AConsultMF", 1}});
                                 ConsultManualAlert = false;
                             }};
    EXPECT_EQ(CompetitiveCallOf(row), "2H");
    EXPECT_TRUE(SideCallFlag());
    EXPECT_TRUE(ConsultManualAlert);
}

} // namespace
