// The responder's call after partner's reverse, by the sub-decider its
// callers hand the turn to: the row gives the responder's hand (spades,
// hearts, clubs, diamonds), the auction from North's deal (partner opened
// and reversed), and the strain and level chosen ('b' none).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/common/hand_tests.h"
#include "bidding/common/suit_finders.h"
#include "bidding/late_rounds/entries.h"
#include "core/bid_memory.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct ReverseRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    WideChar Strain;   // 'b': no call chosen
    WideChar Level;    // the level written ('-' not checked)
    WideChar Agreed;   // the side's agreed strain afterwards
};

// 1C 1S 2D: partner's reverse over our one-level response.
const std::vector<std::string> kClubsThenDiamonds = {"1C", "P", "1S", "P", "2D", "P"};
// 1D 1S 2H.
const std::vector<std::string> kDiamondsThenHearts = {"1D", "P", "1S", "P", "2H", "P"};
// 1S 2C 3D: the reverse over our two-over-one.
const std::vector<std::string> kSpadesThenDiamondsOverTwoClubs = {"1S", "P", "2C", "P", "3D", "P"};
// 1C 1H 2D, and the opponents come in with 2S.
const std::vector<std::string> kReverseThenTheirSpades = {"1C", "P", "1H", "P", "2D", "2S"};

struct Chosen {
    WideChar Strain;
    WideChar Level;
};

Chosen AnswerTo(const ReverseRow& row)
{
    ResetDoubleState();
    SetUpTurn(row.Hand, 1, row.Calls);
    MarkSuitsShownBySide();  // the suits the side's bids have shown
    ReverseMade = true;      // as partner's reverse recorded it
    PassChosenF = false;
    Auction.NewLevel = '0';
    WideChar strain = 'x';
    NewSuitResponseSubDecider(strain);
    return {strain, Auction.NewLevel};
}

TEST(ReverseAnswer, ChoosesTheCallItsRowSays)
{
    const ReverseRow rows[] = {
        {"with support for opener's minor and values: game in it at once", "KQ32.A2.KJ32.Q32", kClubsThenDiamonds, 'c', '4',
         'c'},
        {"a minimum with a five-card suit over the minor reverse: the suit again", "Q8532.J2.K32.432", kClubsThenDiamonds,
         's', '1', 'b'},
        {"a minimum with four clubs: preference to opener's suit", "Q853.J2.K532.432", kClubsThenDiamonds, 'c', '1', 'c'},
        {"a minimum with diamonds and short clubs: the raise", "Q8532.J2.2.K5432", kClubsThenDiamonds, 'd', '1', 'd'},
        {"a very weak hand rebids its suit at the two level", "Q8532.432.J32.32", kClubsThenDiamonds, 's', '2', 'b'},
        {"the raise of partner's reverse suit jumps", "AQ32.32.2.KJ832", kClubsThenDiamonds, 'd', '4', 'd'},
        {"a strong balanced raise of the minor reverse bids slam in notrump", "AKQ2.AQ2.2.KQJ2", kClubsThenDiamonds, 't',
         '6', 'b'},
        {"a strong major fit asks for aces", "AKQ2.KQ32.2.AK32", kDiamondsThenHearts, 't', '4', 'h'},
        {"after a two-over-one a long suit is rebid at the cheapest level", "32.A2.AQJ932.K32",
         kSpadesThenDiamondsOverTwoClubs, 'c', '1', 'b'},
        {"their overcall with a long suit asks for a pass and chooses nothing", "32.KQJ932.A2.432", kReverseThenTheirSpades,
         'b', '-', 'b'},
    };
    for (const ReverseRow& row : rows) {
        const Chosen got = AnswerTo(row);
        EXPECT_EQ(got.Strain, row.Strain) << row.Name;
        if (row.Level != '-') {
            EXPECT_EQ(got.Level, row.Level) << row.Name;
        }
        EXPECT_EQ(SideAgreedSuit(), row.Agreed) << row.Name;
        EXPECT_TRUE(LevelFixedF) << row.Name;
    }
}

// The two-over-one rebid keeps the jump shift's game force but not the
// side's jump mark; the pass wish is left for the caller's later rules.
TEST(ReverseAnswer, TwoOverOneRebidClearsTheJumpAndForces)
{
    const Chosen got = AnswerTo({"", "32.A2.AQJ932.K32", kSpadesThenDiamondsOverTwoClubs, 'c', '1', 'b'});
    EXPECT_EQ(got.Level, '1');
    EXPECT_FALSE(SideJumpBid());
    bool force = false;
    GetSideFlag(force);
    EXPECT_TRUE(force);

    AnswerTo({"", "32.KQJ932.A2.432", kReverseThenTheirSpades, 'b', '-', 'b'});
    EXPECT_TRUE(PassChosenF);
}

// The fourth suit: the first of spades, hearts, diamonds, clubs that the
// side's first three bids left unnamed.
TEST(UnbidSuitOfFirstThree, TakesSpadesHeartsDiamondsClubsInThatOrder)
{
    const struct {
        std::vector<std::string> Calls;
        WideChar Expected;
    } cases[] = {
        {{"1C", "P", "1S", "P", "2D", "P"}, 'h'},
        {{"1C", "P", "1H", "P", "1S", "P"}, 'd'},  // diamonds before clubs
        {{"1D", "P", "1H", "P", "1S", "P"}, 'c'},
        {{"1H", "P", "1N", "P", "2C", "P"}, 's'},
    };
    for (const auto& c : cases) {
        ResetDoubleState();
        SetUpTurn("AK32.Q32.K32.432", 1, c.Calls);
        EXPECT_EQ(UnbidSuitOfFirstThree(), c.Expected) << c.Calls[0] << " " << c.Calls[2] << " " << c.Calls[4];
    }
}

} // namespace
