// North's fifth call after the side's two-over-one response with a major
// opened and rebid by partner, through the round dispatcher: the raise over
// their game with the short suit in theirs, the pass of a minimum after
// their interference, the game raise opposite a passed partner, the ace
// asks, the control cue bids, the notrump game and the pass of a quiet
// auction, and the raise block's second suit.
// Hands are written spades.hearts.clubs.diamonds; North deals unless a row
// says otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/evaluation.h"
#include "tests/bidding/round4_two_over_one_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

class TwoOverOneMajorGame : public ::testing::TestWithParam<TwoOverOneCallRow> {};

TEST_P(TwoOverOneMajorGame, MakesTheCallItsRowSays)
{
    const TwoOverOneCallRow& row = GetParam();
    EXPECT_EQ(NorthsTwoOverOneCall(row), row.Expected)
        << row.Name << ": " << row.Hand << " (HCP " << HCP << ", adjusted " << AdjPts << ", total " << TotalPts << ")";
}

// 1S 2C 2S, partner's 3S and West's 4H.
const std::vector<std::string> kPartnersThreeSpadesTheirHearts = {"1S", "P", "2C", "P", "2S", "P", "3S", "4H"};
// 1S 2C over West's 2D, 2S, partner's 3S.
const std::vector<std::string> kTheirDiamondsPartnersThreeSpades = {"1S", "P", "2C", "2D", "2S", "P", "3S", "P"};
// South deals and passes: 1S 2C 2D, the passed partner's 3D.
const std::vector<std::string> kPassedPartnerRaisesDiamonds = {"P", "P", "1S", "P", "2C", "P", "2D", "P", "3D", "P"};
// 1S 2C 2H, partner's 3H.
const std::vector<std::string> kPartnerRaisesHearts = {"1S", "P", "2C", "P", "2H", "P", "3H", "P"};
// 1S 2C 2S, partner's 3S.
const std::vector<std::string> kSpadesRebidAndRaised = {"1S", "P", "2C", "P", "2S", "P", "3S", "P"};
// 1S 2C 2D, partner's 3S.
const std::vector<std::string> kPartnersJumpInSpades = {"1S", "P", "2C", "P", "2D", "P", "3S", "P"};
// 1H, partner's jump shift 2S, 3C, partner's 3H.
const std::vector<std::string> kJumpShiftThenHearts = {"1H", "P", "2SJ", "P", "3C", "P", "3H", "P"};
// 1S 2C 2H, partner's 2S.
const std::vector<std::string> kHeartsThenPartnersSpades = {"1S", "P", "2C", "P", "2H", "P", "2S", "P"};
// 1H 2C 2D, partner's 2H.
const std::vector<std::string> kDiamondsThenPartnersHearts = {"1H", "P", "2C", "P", "2D", "P", "2H", "P"};

const TwoOverOneCallRow kRows[] = {
    {"their hearts over partner's spades, six spades and a singleton heart: the raise",
     "AKJ654.2.K32.J32", kPartnersThreeSpadesTheirHearts, 's', "4S", {{"Forcing1NTF", 1}}},
    {"the same with the singleton in clubs: no raise", "AKJ654.J2.3.KQ32", kPartnersThreeSpadesTheirHearts, 's', "P",
     {{"Forcing1NTF", 1}}},
    {"their diamonds, a minimum: pass", "AQJ54.K32.Q32.32", kTheirDiamondsPartnersThreeSpades, 's', "P"},
    {"passed partner's diamond raise, a singleton: the diamond game", "AKJ54.2.32.KQJ54", kPassedPartnerRaisesDiamonds,
     'd', "4D", {}, false, false, 3},
    {"partner's spade raise of the rebid, one ace, a low singleton, 18 points: the ace ask", "KQJ54.AQ2.KQJ2.2",
     kSpadesRebidAndRaised, 's', "4N", {{"BlackWoodF", 1}}},
    {"partner's spades, one ace and a low singleton: the ace-cue choice", "KQJ54.2.AK3.KQ32", kPartnersJumpInSpades, 's',
     "4C"},
    {"partner's jump shift, two aces: the king cue bid", "A32.AQ54.KQ32.32", kJumpShiftThenHearts, 'h', "4C"},
    {"own second major, a minimum back in spades: pass", "AQJ54.KQ54.32.32", kHeartsThenPartnersSpades, 's', "P"},
    {"game force, two suits stopped, a minor the longest: the notrump game", "KJ2.AJ54.2.KQ543",
     kDiamondsThenPartnersHearts, 'h', "3N", {}, true},
    {"the same under 13 points without the game force: pass", "KJ2.QJ54.2.KJ543", kDiamondsThenPartnersHearts, 'h',
     "P"},
    {"partner's spades, enough aces, the king on three clubs: the second suit", "AK654.A2.K32.432",
     kPartnersJumpInSpades, 's', "4C"},
};
INSTANTIATE_TEST_SUITE_P(Rows, TwoOverOneMajorGame, ::testing::ValuesIn(kRows), RowNameOf<TwoOverOneCallRow>);

} // namespace
