// North's fifth call after the side's two-over-one response with no suit
// agreed and a six-card or longer major as the hand's longest suit, through
// the round dispatcher: the five-level try over partner's 3NT, the Gerber
// ask with a good long suit, the major game or the cheapest rebid over
// partner's 2NT, support of the side's second suit without a stopper, and
// the game in a suit headed by A-K-Q-J-10.
// Hands are written spades.hearts.clubs.diamonds; North deals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/evaluation.h"
#include "tests/bidding/round4_two_over_one_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

class TwoOverOneLongMajor : public ::testing::TestWithParam<TwoOverOneCallRow> {};

TEST_P(TwoOverOneLongMajor, MakesTheCallItsRowSays)
{
    const TwoOverOneCallRow& row = GetParam();
    EXPECT_EQ(NorthsTwoOverOneCall(row), row.Expected)
        << row.Name << ": " << row.Hand << " (HCP " << HCP << ", adjusted " << AdjPts << ", total " << TotalPts << ")";
}

// 1S 2C 2S, partner's 3NT.
const std::vector<std::string> kSpadesRebidThenGame = {"1S", "P", "2C", "P", "2S", "P", "3N", "P"};
// 1H 2C 2H, partner's 2NT.
const std::vector<std::string> kHeartsRebidThenNotrump = {"1H", "P", "2C", "P", "2H", "P", "2N", "P"};
// 1S 2C 2S, partner's 3D.
const std::vector<std::string> kSpadesRebidThenDiamonds = {"1S", "P", "2C", "P", "2S", "P", "3D", "P"};

const TwoOverOneCallRow kRows[] = {
    {"partner's 3NT, 23 or more points: five of the spades", "AKQJ54.AK3.2.KQ2", kSpadesRebidThenGame, 'b', "5S"},
    {"partner's 3NT, a good six spades and two aces: Gerber", "AKQJ54.A32.2.K32", kSpadesRebidThenGame, 'b', "4C"},
    {"partner's 2NT, 15 or more points: the heart game", "KJ2.AQJ543.32.Q2", kHeartsRebidThenNotrump, 'b', "4H"},
    {"partner's 2NT, under 15 points: the cheapest hearts", "K32.AQJ543.32.32", kHeartsRebidThenNotrump, 'b', "3H"},
    {"call flag, three clubs, hearts open, 16 points: five clubs", "AKQ654.32.AK2.32", kSpadesRebidThenDiamonds, 'b',
     "5C", {}, false, true},
    {"call flag, four clubs, hearts open, a minimum: the cheapest clubs", "AJ9654.32.KQ32.2", kSpadesRebidThenDiamonds,
     'b', "4C", {}, false, true},
    {"spades headed by A-K-Q-J-10: the spade game", "AKQJT2.32.K32.32", kSpadesRebidThenDiamonds, 'b', "4S"},
};
INSTANTIATE_TEST_SUITE_P(Rows, TwoOverOneLongMajor, ::testing::ValuesIn(kRows), RowNameOf<TwoOverOneCallRow>);

} // namespace
