// North's fifth call of the partnership after its own take-out double of a
// weak two, its cue bid of their suit and partner's four of a minor: the
// raise with a strong fit, the pass without one.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/bidding/round4_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct TakeoutRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    const char* Expected;
};

void PrintTo(const TakeoutRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<TakeoutRow>;

class Round4Takeout : public ::testing::TestWithParam<TakeoutRow> {};

TEST_P(Round4Takeout, MakesTheCallItsRowSays)
{
    const TakeoutRow& row = GetParam();
    Round4Marks marks;
    marks.SideDouble = true;
    EXPECT_EQ(NorthsFifthCall(row.Hand, row.Calls, {}, marks, 2), row.Expected) << row.Name << ": " << row.Hand;
}

// East deals and opens a weak 2H; North doubles, partner 3C, North cue-bids
// 3H, partner 4C.
const std::vector<std::string> kWeakTwoThenFourClubs = {"2H", "P", "P", "X", "P", "3C", "P", "3H", "P", "4C", "P"};

const TakeoutRow kRows[] = {
    {"five clubs and 19 points: partner's minor raised", "AK65.2.AKQ32.K32", kWeakTwoThenFourClubs, "5C"},
    {"five clubs and 12 points: no raise", "AK65.2.QJ932.Q32", kWeakTwoThenFourClubs, "P"},
    {"four clubs and 19 points: no raise", "AK652.2.AKQ3.K32", kWeakTwoThenFourClubs, "P"},
};
INSTANTIATE_TEST_SUITE_P(Rules, Round4Takeout, ::testing::ValuesIn(kRows), RowName);

} // namespace
