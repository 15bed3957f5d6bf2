// North's fifth call after the side's two-over-one response, through the
// round dispatcher: notrump with every suit stopped over partner's return
// to the agreed minor, notrump with one ace after the side's 2NT, the ace
// ask of a balanced strong hand, the game block's game or cheapest bid,
// the answers to partner's 4NT and partner's preference after the side's
// 2NT, and notrump once partner has shown a stopper beside the agreed minor.
// Hands are written spades.hearts.clubs.diamonds; North deals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/evaluation.h"
#include "tests/bidding/round4_two_over_one_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

class TwoOverOneNotrump : public ::testing::TestWithParam<TwoOverOneCallRow> {};

TEST_P(TwoOverOneNotrump, MakesTheCallItsRowSays)
{
    const TwoOverOneCallRow& row = GetParam();
    EXPECT_EQ(NorthsTwoOverOneCall(row), row.Expected)
        << row.Name << ": " << row.Hand << " (HCP " << HCP << ", adjusted " << AdjPts << ", total " << TotalPts << ")";
}

// 1D 2C 2NT, partner's 3D.
const std::vector<std::string> kPartnerBackToDiamonds = {"1D", "P", "2C", "P", "2N", "P", "3D", "P"};
// 1S 2C 2NT, partner's 3S.
const std::vector<std::string> kPartnerBackToSpades = {"1S", "P", "2C", "P", "2N", "P", "3S", "P"};
// 1S 2C 2D, partner's 3S.
const std::vector<std::string> kPartnersJumpInSpades = {"1S", "P", "2C", "P", "2D", "P", "3S", "P"};
// 1H 2C 2D, partner's 2H.
const std::vector<std::string> kDiamondsThenPartnersHearts = {"1H", "P", "2C", "P", "2D", "P", "2H", "P"};
// 1S 2C 2NT, partner's 4NT.
const std::vector<std::string> kPartnersFourNotrump = {"1S", "P", "2C", "P", "2N", "P", "4N", "P"};
// 1S 2C 2NT, partner's 3C.
const std::vector<std::string> kPartnersClubsAgain = {"1S", "P", "2C", "P", "2N", "P", "3C", "P"};
// 1H 2C 3C, partner's 3D.
const std::vector<std::string> kClubsRaisedThenDiamonds = {"1H", "P", "2C", "P", "3C", "P", "3D", "P"};
// 1C, partner's 2C, 2D, partner's 2H.
const std::vector<std::string> kInvertedClubsThenHearts = {"1C", "P", "2C", "P", "2D", "P", "2H", "P"};
// 1D 2C 3C, partner's 3H; then partner's 3NT.
const std::vector<std::string> kClubsRaisedThenHearts = {"1D", "P", "2C", "P", "3C", "P", "3H", "P"};
const std::vector<std::string> kClubsRaisedThenGame = {"1D", "P", "2C", "P", "3C", "P", "3N", "P"};

const std::vector<ConvSetting> kNoBlackwoodForcingNotrump = {{"BlackWoodF", 0}, {"Forcing1NTF", 1}};

const TwoOverOneCallRow kRows[] = {
    {"diamonds agreed, every suit stopped, balanced: the notrump game", "KQ2.AJ4.Q32.KJ54", kPartnerBackToDiamonds,
     'd', "3N"},
    {"spades agreed after 2NT, one ace, balanced: the notrump game", "AQ543.K32.Q2.KJ2", kPartnerBackToSpades, 's',
     "3N", {}, true},
    {"spades agreed, 20 points, two aces, no short suit: the ace ask", "AKJ54.K32.A2.KQ2", kPartnersJumpInSpades, 's',
     "4N", {{"BlackWoodF", 1}}},
    {"hearts agreed at the two level, 13 points, under 15 adjusted: the game block's cheapest hearts",
     "KJ2.AJ54.32.KJ54", kDiamondsThenPartnersHearts, 'h', "3H"},
    {"partner's 4NT after 2NT, 17 points: pass", "AQ54.KQ3.KJ2.Q32", kPartnersFourNotrump, 'b', "P",
     kNoBlackwoodForcingNotrump},
    {"partner's 4NT after 2NT, 18 points: the notrump slam", "AQ54.KQ3.KJ2.K32", kPartnersFourNotrump, 'b', "6N",
     kNoBlackwoodForcingNotrump},
    {"partner's clubs after 2NT, game force, 21 points: the small slam", "AKQ54.KQ3.K2.A32", kPartnersClubsAgain, 'b',
     "6N", {}, true},
    {"the same with 22 points: the grand slam", "AKQ54.KQ3.K2.AJ2", kPartnersClubsAgain, 'b', "7N", {}, true},
    {"inverted clubs, partner's hearts beside the diamond stopper: notrump at the level", "K32.Q2.QJ543.AJ4",
     kInvertedClubsThenHearts, 'c', "2N", {{"VelInvMinorR", 1}}, false, true},
    {"the same without inverted raises: the notrump game", "K32.Q2.QJ543.AJ4", kInvertedClubsThenHearts, 'c', "3N",
     {{"VelInvMinorR", 0}}, false, true},
    {"clubs agreed over the diamond opening, three of partner's hearts, spades stopped: notrump", "KQ3.432.K54.AQJ4",
     kClubsRaisedThenHearts, 'c', "3N"},
};
INSTANTIATE_TEST_SUITE_P(Rows, TwoOverOneNotrump, ::testing::ValuesIn(kRows), RowNameOf<TwoOverOneCallRow>);

} // namespace
