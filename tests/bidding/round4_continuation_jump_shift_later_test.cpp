// North's fifth call after its own jump shift, once the first half of the
// continuation's rules has passed it by: the strain over partner's new suit
// after the jump to 2NT, the placements once partner rebid its first suit,
// and the raise of partner's higher major.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sides.h"
#include "tests/bidding/round4_continuation_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

class Round4ContinuationJumpShiftLater : public ::testing::TestWithParam<ContinuationCase> {};

TEST_P(Round4ContinuationJumpShiftLater, MakesTheCallItsRuleSays)
{
    const ContinuationCase& row = GetParam();
    PrefsRestore keep;
    EXPECT_EQ(ContinuationCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// 1C 1H, North's jump to 2NT, partner's new 3D.
const std::vector<std::string> kJumpNotrumpThenDiamonds = {"1C", "P", "1H", "P", "2NJ", "P", "3D", "P"};
// 1C 1H, North's jump to 2NT, partner's hearts again.
const std::vector<std::string> kJumpNotrumpThenHeartsAgain = {"1C", "P", "1H", "P", "2NJ", "P", "3H", "P"};

// 1C 1H, North's jump shift to 2S, partner's 2NT.
const std::vector<std::string> kJumpShiftSpadesThenNotrump = {"1C", "P", "1H", "P", "2SJ", "P", "2N", "P"};

const ContinuationCase kRows[] = {
    {"four spades over partner's new minor: spades", "KQ54.K2.AKJ4.Q32", kJumpNotrumpThenDiamonds, 'b', {}, false,
     true, false, "3S"},
    {"four spades and three of responder's hearts below partner's minor: hearts", "KQ54.K32.AK4.Q32",
     kJumpNotrumpThenDiamonds, 'b', {}, false, true, false, "3H"},
    {"four diamonds, a singleton heart, 18 points: partner's diamonds raised", "KQ5.2.AKJ4.KQ32",
     kJumpNotrumpThenDiamonds, 'b', {}, false, true, false, "4D"},
    {"balanced, both unshown suits stopped: notrump", "KQ5.QJ.AKJ4.Q432", kJumpNotrumpThenHeartsAgain, 'b', {}, false,
     true, false, "3N"},
    {"five spades and five clubs, 16 points: the spades again", "AKJ54.2.AKJ54.32", kJumpShiftSpadesThenNotrump, 'b',
     {}, false, true, false, "3S"},
};
TEST(Round4ContinuationJumpShiftLater, AgreesOnlyASuitPartnerHasBid)
{
    PrefsRestore keep;
    // Hearts, responder's suit, is agreed; spades, bid by neither, is not.
    ASSERT_EQ(ContinuationCall(kRows[1]), "3H");
    EXPECT_EQ(SideAgreedSuit(), 'h');
    ASSERT_EQ(ContinuationCall(kRows[0]), "3S");
    EXPECT_EQ(SideAgreedSuit(), 'b');
}

INSTANTIATE_TEST_SUITE_P(Rules, Round4ContinuationJumpShiftLater, ::testing::ValuesIn(kRows),
                         RowNameOf<ContinuationCase>);

} // namespace
