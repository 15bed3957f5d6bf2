// The competitive call of the intervener and of two equal long suits, and
// the first rules of its general group: strong notrump, jump shifts, a long
// suit of its own, the double of their 1NT and the raise after the side's
// take-out double. Rows of hand, auction and expected call through the
// decider; East deals and North acts after the calls.
#include <gtest/gtest.h>

#include "core/auction_position.h"
#include "core/state.h"
#include "tests/support/competitive_call_rows.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

constexpr i32 kEast = 2;

void NorthIntervened() { Intervener = 'N'; }

class CompetitiveTwoSuiterCall : public ::testing::TestWithParam<CompetitiveRow> {};

TEST_P(CompetitiveTwoSuiterCall, CallsAsTheRulesSay)
{
    const CompetitiveRow& row = GetParam();
    EXPECT_EQ(CompetitiveCallOf(row), row.Expected) << row.Name << ": " << row.Hand;
}

// North overcalled their clubs and they raised; partner passed throughout.
const std::vector<std::string> kAfterOwnOvercall = {"1C", "P", "P", "1H", "2C", "P", "P"};
// Partner overcalled their diamond opening; the responder passed.
const std::vector<std::string> kPartnersHeartOvercall = {"1D", "1H", "P"};
// Partner overcalled at the two level.
const std::vector<std::string> kPartnersTwoClubs = {"1D", "2C", "P"};

const CompetitiveRow kRows[] = {
    // The intervener with two equal long suits and a short suit shows the
    // higher one; without the intervener mark the other four-card suit or
    // notrump is bid instead.
    {"intervener, five-five with a singleton: the higher suit", "AKJ32.AQJ32.2.K2", kEast, kAfterOwnOvercall, "2S",
     NorthIntervened},
    {"not the intervener, five-five: the other long suit", "AKJ32.AQJ32.2.K2", kEast, kAfterOwnOvercall, "2H"},
    // Strong balanced hands over a one-level contract.
    {"22 balanced with their diamonds stopped: 2NT", "AK2.KQ2.AJ32.KQ3", kEast, kPartnersHeartOvercall, "2N"},
    {"24 high, balanced, their diamonds stopped: 3NT", "AK2.KQ2.AQ32.AQ3", kEast, kPartnersHeartOvercall, "3N"},
    // A long suit of its own beside partner's suit.
    {"19 with five spades over partner's hearts: the jump shift", "AKQ32.2.AK32.Q32", kEast,
     kPartnersHeartOvercall, "2S"},
    {"16 with five spades over partner's hearts: the suit at the level held", "AQJ32.32.AK3.Q32", kEast,
     kPartnersHeartOvercall, "1S"},
    {"six spades, 16 to 18 high, over partner's two clubs: the suit at once", "AKJ432.A2.2.KQ32", kEast,
     kPartnersTwoClubs, "2S"},
    // Partner silent.
    {"16 balanced over their 1NT response to a major: double", "AQ2.KJ2.KQ32.Q32", kEast, {"1H", "P", "1N"}, "X"},
    {"five spades, short in their raised clubs: spades", "KQ432.A32.2.Q432", kEast, {"1C", "P", "2C"}, "2S"},
    // After the side's take-out double partner answered at the one level.
    {"four hearts after our double and partner's 1H: the raise", "A32.KQ32.2.KQ432", kEast,
     {"1C", "P", "P", "X", "P", "1H", "P"}, "2H"},
};

INSTANTIATE_TEST_SUITE_P(Rows, CompetitiveTwoSuiterCall, ::testing::ValuesIn(kRows), RowNameOf<CompetitiveRow>);

} // namespace
