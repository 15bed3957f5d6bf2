// North's fifth call after the side's two-over-one response and North's 2NT
// rebid, when partner bids 4NT (Acol), through the round dispatcher: the
// notrump slam with a king second in the long suit, and the answer by
// points: six or seven notrump.
// Hands are written spades.hearts.clubs.diamonds; North deals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/evaluation.h"
#include "tests/bidding/round4_two_over_one_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

class CueBidAndSplinter : public ::testing::TestWithParam<TwoOverOneCallRow> {};

TEST_P(CueBidAndSplinter, MakesTheCallItsRowSays)
{
    const TwoOverOneCallRow& row = GetParam();
    EXPECT_EQ(NorthsTwoOverOneCall(row), row.Expected)
        << row.Name << ": " << row.Hand << " (HCP " << HCP << ", adjusted " << AdjPts << ", total " << TotalPts << ")";
}

// 1S 2C 2NT, partner's 4NT.
const std::vector<std::string> kTwoNotrumpThenFour = {"1S", "P", "2C", "P", "2N", "P", "4N", "P"};
// Acol, without the forcing notrump (whose own rule answers 4NT first).
const std::vector<ConvSetting> kAcol = {{"ACOLF", 1}, {"Forcing1NTF", 0}};

const TwoOverOneCallRow kRows[] = {
    {"the king second in the long spades, 15 points: six notrump", "AKJ54.Q32.32.KQ2", kTwoNotrumpThenFour, 'b', "6N",
     kAcol},
    {"17 points: six notrump", "AQJ54.KQ2.32.KQ2", kTwoNotrumpThenFour, 'b', "6N", kAcol},
    {"23 points: seven notrump", "AQJ54.AK2.Q2.AK2", kTwoNotrumpThenFour, 'b', "7N", kAcol},
};
INSTANTIATE_TEST_SUITE_P(Rows, CueBidAndSplinter, ::testing::ValuesIn(kRows), RowNameOf<TwoOverOneCallRow>);

} // namespace
