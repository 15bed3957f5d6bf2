// North's answer to partner's fourth-suit-forcing call at the side's fifth
// call: support for partner's major, the notrump block with partner's suit
// stopped, the minor preference, partner's suit raised, and the fallbacks.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/bidding/round4_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct FourthSuitRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    const char* Expected;
};

void PrintTo(const FourthSuitRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<FourthSuitRow>;

class FourthSuitAnswer : public ::testing::TestWithParam<FourthSuitRow> {};

TEST_P(FourthSuitAnswer, MakesTheCallItsRowSays)
{
    const FourthSuitRow& row = GetParam();
    Round4Marks marks;
    marks.FourthSuit = 'S';
    EXPECT_EQ(NorthsFifthCall(row.Hand, row.Calls, {}, marks), row.Expected) << row.Name << ": " << row.Hand;
}

// 1C 1H 1S, partner's fourth suit 2D.
const std::vector<std::string> kClubsHeartsSpades = {"1C", "P", "1H", "P", "1S", "P", "2D", "P"};
// 1D 1H 1S, partner's fourth suit 2C.
const std::vector<std::string> kDiamondsHeartsSpades = {"1D", "P", "1H", "P", "1S", "P", "2C", "P"};
// 1S 2C 2H, partner's fourth suit 3D.
const std::vector<std::string> kSpadesClubsHearts = {"1S", "P", "2C", "P", "2H", "P", "3D", "P"};

const FourthSuitRow kRows[] = {
    {"three hearts, a minimum: partner's major at the cheapest level", "AQ54.K92.KJ43.32", kClubsHeartsSpades, "2H"},
    {"three hearts, 17 points: a jump in partner's major", "AQ54.K92.AKJ4.32", kClubsHeartsSpades, "3H"},
    {"diamonds stopped, two hearts, 15 points: notrump at the cheapest level", "AQ54.K9.KJ43.Q32", kClubsHeartsSpades,
     "2N"},
    {"diamonds stopped, 17 points: 3NT", "AQ54.KQ.KJ43.Q32", kClubsHeartsSpades, "3N"},
    {"four of partner's clubs, no stop, short hearts: partner's suit raised", "AQ54.9.8643.AQ32",
     kDiamondsHeartsSpades, "3C"},
    {"three of partner's clubs, 5-4-3-1: the minor agreed", "AQ543.KJ54.Q32.2", kSpadesClubsHearts, "4C"},
    {"three of partner's clubs, 4-4-3-2, no diamond stop: notrump", "AQ54.KJ54.Q32.32", kSpadesClubsHearts, "3N"},
};
INSTANTIATE_TEST_SUITE_P(Choices, FourthSuitAnswer, ::testing::ValuesIn(kRows), RowName);

} // namespace
