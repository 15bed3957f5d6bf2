// The answer to partner's double with a strong hand after a bid on the
// right: cue bids, games, notrump, jumps, and the answers after one enemy
// bid and after two. Each row runs the answer itself.
#include <gtest/gtest.h>

#include "core/state.h"
#include "tests/support/answer_double_rows.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

class StrongAnswer : public ::testing::TestWithParam<AnswerRow> {};

TEST_P(StrongAnswer, CallsAsTheRulesSay)
{
    const AnswerRow& row = GetParam();
    PrefsRestore keep;
    EXPECT_EQ(AnswerOf(row), row.Expected) << row.Name << ": " << row.Hand;
}

const auto RowName = RowNameOf<AnswerRow>;
const std::vector<ConvSetting> kNone = {};

// West opens, partner doubles, East bids: South answers.
const AnswerRow kFirstRules[] = {
    {"both majors five-five below 15: the four-card-major answer jumps in hearts", "KQJ54.KJ432.32.2", 4, {"1C", "X", "1D"}, kNone, "2H"},
    {"balanced with their suit stopped twice: three notrump", "AQ2.KQ3.K432.Q32", 4, {"1H", "X", "2H"}, kNone, "3N"},
    {"queen-ten-nine with the eight fourth: game", "QT984.32.AK2.K32", 4, {"1H", "X", "2H"}, kNone, "4S"},
    {"queen-ten-nine with the seven fourth: the major over their major still bids game", "QT974.32.AK2.K32", 4, {"1H", "X", "2H"}, kNone, "4S"},
    {"six strong clubs at the two level: jump to four", "AK2.32.AKJ432.32", 4, {"1H", "X", "2H"}, kNone, "4C"},
    {"six hearts at the one level above their suit: jump to two", "32.Q98765.AK.AK2", 4, {"1C", "X", "1D"}, kNone, "2H"},
    {"long in their suit after their raise: pass", "AK2.AQJ987.32.32", 4, {"1H", "X", "2H"}, kNone, "P"},
};

INSTANTIATE_TEST_SUITE_P(FirstRules, StrongAnswer, ::testing::ValuesIn(kFirstRules), RowName);

// The opponents have made one bid: East redoubled partner's double.
const AnswerRow kOneEnemyBid[] = {
    {"no long suit, four spades over their hearts: the major over their major bids game", "AQ32.K2.KQ32.Q32", 4, {"1H", "X", "XX"}, kNone, "4S"},
    {"five clubs over their weak two in diamonds, Lebensohl: clubs", "A32.K2.KQJ32.432", 4, {"2D", "X", "XX"},
     {{"TwoWeakBidF", 1}, {"LebensohlF", 1}}, "3C"},
    {"the same without Lebensohl: notrump", "A32.K2.KQJ32.432", 4, {"2D", "X", "XX"},
     {{"TwoWeakBidF", 1}, {"LebensohlF", 0}}, "2N"},
    {"six clubs headed A-K-Q over their three diamonds: the good long suit without a major, cheapest", "32.432.AKQ432.32", 4, {"3D", "X", "XX"}, kNone, "4C"},
    {"six clubs headed A-K-J: the good long suit without a major, cheapest", "32.432.AKJ432.32", 4, {"3D", "X", "XX"}, kNone, "4C"},
};

INSTANTIATE_TEST_SUITE_P(OneEnemyBid, StrongAnswer, ::testing::ValuesIn(kOneEnemyBid), RowName);

// The opponents have made two bids.
const AnswerRow kTwoEnemyBids[] = {
    {"long diamonds over their raise to three: the cheapest diamond bid", "AK2.32.A2.KQJ432", 4, {"1H", "X", "3H"}, kNone, "4D"},
    {"no long suit, four spades over their raised hearts: the major over their major bids game", "AQ32.32.KQ32.AJ2", 4, {"1H", "X", "2H"}, kNone, "4S"},
    {"equal majors over their minor: the one with more points", "5432.AKQ2.AK2.32", 4, {"1D", "X", "2D"}, kNone, "2H"},
};

INSTANTIATE_TEST_SUITE_P(TwoEnemyBids, StrongAnswer, ::testing::ValuesIn(kTwoEnemyBids), RowName);

// Equal majors over their raised minor: the four-card-major answer jumps in
// hearts before the strong hands' comparison of the majors is reached.
TEST(StrongAnswerCursor, EqualMajorsTakeTheFourCardMajorJumpInHearts)
{
    PrefsRestore keep;
    const AnswerRow row = {"equal majors", "AKQ2.5432.AK2.32", 4, {"1D", "X", "2D"}, kNone, "2H"};
    EXPECT_EQ(AnswerOf(row), "2H");
}

} // namespace
