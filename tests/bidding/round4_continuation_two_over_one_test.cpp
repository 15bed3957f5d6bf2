// North's fifth call once the continuation's earlier groups have passed it
// by: the heart fit after its spade opening and partner's two-over-one,
// and the fit with partner's last suit while game is not reached.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sides.h"
#include "tests/bidding/round4_continuation_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

class Round4ContinuationTwoOverOne : public ::testing::TestWithParam<ContinuationCase> {};

TEST_P(Round4ContinuationTwoOverOne, MakesTheCallItsRuleSays)
{
    const ContinuationCase& row = GetParam();
    PrefsRestore keep;
    EXPECT_EQ(ContinuationCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// 1S, partner's two-over-one 2H, 2S, partner's hearts again.
const std::vector<std::string> kSpadesTwoHeartsAgain = {"1S", "P", "2H", "P", "2S", "P", "3H", "P"};
// 1H 1S 2C, partner's preference to 2H.
const std::vector<std::string> kHeartsSpadesClubsBackToHearts = {"1H", "P", "1S", "P", "2C", "P", "2H", "P"};

// 1S, partner's two-over-one 2C, 2D, partner's clubs raised to 3C.
const std::vector<std::string> kSpadesTwoClubsDiamondsClubs = {"1S", "P", "2C", "P", "2D", "P", "3C", "P"};

const ContinuationCase kRows[] = {
    {"two hearts, two aces, 19 points: ace ask", "AKJ54.K2.A32.KQ2", kSpadesTwoHeartsAgain, 'b', {}, false, true, true,
     "4N"},
    {"hearts agreed, balanced, 19 points: notrump", "Q32.AKJ54.AQ2.K2", kHeartsSpadesClubsBackToHearts, 'h', {}, false,
     true, false, "2N"},
    {"hearts agreed, a singleton, 18 points: game in hearts", "K32.AKJ54.AK32.2", kHeartsSpadesClubsBackToHearts, 'h',
     {}, false, true, false, "4H"},
    {"clubs agreed, a singleton, below the Advanced level: five clubs", "AKJ54.2.KQ32.AJ2",
     kSpadesTwoClubsDiamondsClubs, 'c', {}, false, false, true, "5C"},
};
TEST(Round4ContinuationTwoOverOne, TheJumpToGameInTheAgreedMajorIsMarked)
{
    // Over partner's two-level preference the game bid is a jump: marked.
    PrefsRestore keep;
    ASSERT_EQ(ContinuationCall(kRows[2]), "4H");
    EXPECT_TRUE(SideJumpBid());
}

INSTANTIATE_TEST_SUITE_P(Rules, Round4ContinuationTwoOverOne, ::testing::ValuesIn(kRows), RowNameOf<ContinuationCase>);

} // namespace
