#include <gtest/gtest.h>

#include <vector>

#include "flow/flow_flags.h"
#include "scoring/rubber.h"
#include "scoring/score_sheet.h"
#include "tests/support/deal_scoring.h"

using namespace kestrix;
using kestrix::testing::AboveEntries;
using kestrix::testing::DealResult;
using kestrix::testing::FreshRubber;
using kestrix::testing::RowEntries;
using kestrix::testing::ScoreResult;
using kestrix::testing::SideTotal;

namespace {

using V = std::vector<int>;

// One deal scored on a fresh rubber sheet with the given vulnerability.
struct OneDeal {
    const char* name;
    DealResult deal;
    bool vulNS, vulEW;
    V nsAbove, ewAbove;
    int row;  // the BelowLine row of the trick score (0: none)
    V below;
};

TEST(RubberScoring, OneDealTable)
{
    const std::vector<OneDeal> cases = {
        // Trick values and games in one deal.
        {"4S made, first game", {.Declarer = 'N', .Level = 4, .Strain = 's', .Tricks = 10}, false, false, {}, {}, 1, {120}},
        {"3NT made", {.Declarer = 'S', .Level = 3, .Strain = 't', .Tricks = 9}, false, false, {}, {}, 1, {100}},
        {"5C made", {.Declarer = 'N', .Level = 5, .Strain = 'c', .Tricks = 11}, false, false, {}, {}, 1, {100}},
        {"1NT made", {.Declarer = 'N', .Level = 1, .Strain = 't', .Tricks = 7}, false, false, {}, {}, 1, {40}},
        {"West 4S made", {.Declarer = 'W', .Level = 4, .Strain = 's', .Tricks = 10}, false, false, {}, {}, 4, {120}},
        // Overtricks undoubled.
        {"2C +2", {.Declarer = 'S', .Level = 2, .Strain = 'c', .Tricks = 10}, false, false, {40}, {}, 1, {40}},
        {"2D +1 vul", {.Declarer = 'S', .Level = 2, .Strain = 'd', .Tricks = 9}, true, false, {20}, {}, 1, {40}},
        {"2H +2", {.Declarer = 'N', .Level = 2, .Strain = 'h', .Tricks = 10}, false, false, {60}, {}, 1, {60}},
        {"1NT +1", {.Declarer = 'N', .Level = 1, .Strain = 't', .Tricks = 8}, false, false, {30}, {}, 1, {40}},
        {"East 3NT +2 vul", {.Declarer = 'E', .Level = 3, .Strain = 't', .Tricks = 11}, false, true, {}, {60}, 4, {100}},
        // Doubled and redoubled: insult, then overtricks.
        {"2S X +1 NV", {.Declarer = 'N', .Level = 2, .Strain = 's', .Dbl = 2, .Tricks = 9, .PenaltyDbl = true}, false, false, {50, 100}, {}, 1, {120}},
        {"3D X +1 vul", {.Declarer = 'N', .Level = 3, .Strain = 'd', .Dbl = 2, .Tricks = 10, .PenaltyDbl = true}, true, false, {50, 200}, {}, 1, {120}},
        {"2S XX +1 NV", {.Declarer = 'S', .Level = 2, .Strain = 's', .Dbl = 4, .Tricks = 9}, false, false, {100, 200}, {}, 1, {240}},
        {"2S XX +2 vul", {.Declarer = 'S', .Level = 2, .Strain = 's', .Dbl = 4, .Tricks = 10}, true, false, {100, 800}, {}, 1, {240}},
        {"3NT XX made vul", {.Declarer = 'N', .Level = 3, .Strain = 't', .Dbl = 4, .Tricks = 9}, true, false, {100}, {}, 1, {400}},
        {"East 2H X made, take-out double left in", {.Declarer = 'E', .Level = 2, .Strain = 'h', .Dbl = 2, .Tricks = 8, .TakeoutLeftIn = true}, false, false, {}, {50}, 4, {120}},
        {"1NT X made without a penalty double: no insult", {.Declarer = 'N', .Level = 1, .Strain = 't', .Dbl = 2, .Tricks = 7}, false, false, {}, {}, 1, {80}},
        // Slams: the bonus before the overtricks, after the insult.
        {"6H made vul", {.Declarer = 'N', .Level = 6, .Strain = 'h', .Tricks = 12}, true, false, {750}, {}, 1, {180}},
        {"6H made NV", {.Declarer = 'N', .Level = 6, .Strain = 'h', .Tricks = 12}, false, false, {500}, {}, 1, {180}},
        {"6NT +1 NV", {.Declarer = 'S', .Level = 6, .Strain = 't', .Tricks = 13}, false, false, {500, 30}, {}, 1, {190}},
        {"7NT made NV", {.Declarer = 'N', .Level = 7, .Strain = 't', .Tricks = 13}, false, false, {1000}, {}, 1, {220}},
        {"7S made vul", {.Declarer = 'S', .Level = 7, .Strain = 's', .Tricks = 13}, true, false, {1500}, {}, 1, {210}},
        {"West 7D made vul", {.Declarer = 'W', .Level = 7, .Strain = 'd', .Tricks = 13}, false, true, {}, {1500}, 4, {140}},
        {"6C X made vul", {.Declarer = 'N', .Level = 6, .Strain = 'c', .Dbl = 2, .Tricks = 12, .PenaltyDbl = true}, true, false, {50, 750}, {}, 1, {240}},
        // Undertricks go to the defenders; the declarer's vulnerability counts.
        {"4H X -3 vul", {.Declarer = 'N', .Level = 4, .Strain = 'h', .Dbl = 2, .Tricks = 7, .PenaltyDbl = true}, true, false, {}, {800}, 0, {}},
        {"4H XX -3 vul", {.Declarer = 'N', .Level = 4, .Strain = 'h', .Dbl = 4, .Tricks = 7}, true, false, {}, {1600}, 0, {}},
        {"4H -3 vul", {.Declarer = 'N', .Level = 4, .Strain = 'h', .Tricks = 7}, true, false, {}, {300}, 0, {}},
        {"4H -3 vul, defenders vulnerable too", {.Declarer = 'N', .Level = 4, .Strain = 'h', .Tricks = 7}, true, true, {}, {300}, 0, {}},
        {"4S X -4 NV", {.Declarer = 'S', .Level = 4, .Strain = 's', .Dbl = 2, .Tricks = 6, .PenaltyDbl = true}, false, true, {}, {800}, 0, {}},
        {"East 3NT -1 NV, North-South vulnerable", {.Declarer = 'E', .Level = 3, .Strain = 't', .Tricks = 8}, true, false, {50}, {}, 0, {}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRubber();
        Auction.VulNS = c.vulNS;
        Auction.VulEW = c.vulEW;
        ScoreResult(c.deal);
        EXPECT_EQ(AboveEntries(1), c.nsAbove);
        EXPECT_EQ(AboveEntries(2), c.ewAbove);
        for (int row = 1; row <= 6; ++row)
            EXPECT_EQ(RowEntries(row), row == c.row ? c.below : V{}) << "row " << row;
        EXPECT_EQ(ContractDefeatedF, c.row == 0);
        EXPECT_EQ(GameWonF, !c.below.empty() && c.below.back() >= 100);
    }
}

// Every undertrick count 1..13 in the six columns, through the whole driver
// (seven notrump by North, the declaring side taking 13 - n tricks).
TEST(RubberScoring, UndertrickTable)
{
    const int undoubled[2][13] = {
        {50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650},
        {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300}};
    const int doubled[2][13] = {
        {100, 300, 500, 800, 1100, 1400, 1700, 2000, 2300, 2600, 2900, 3200, 3500},
        {200, 500, 800, 1100, 1400, 1700, 2000, 2300, 2600, 2900, 3200, 3500, 3800}};
    const int redoubled[2][13] = {
        {200, 600, 1000, 1600, 2200, 2800, 3400, 4000, 4600, 5200, 5800, 6400, 7000},
        {400, 1000, 1600, 2200, 2800, 3400, 4000, 4600, 5200, 5800, 6400, 7000, 7600}};

    for (int vul = 0; vul <= 1; ++vul) {
        for (int dbl : {1, 2, 4}) {
            for (int n = 1; n <= 13; ++n) {
                SCOPED_TRACE(::testing::Message() << "vul " << vul << " dbl " << dbl << " down " << n);
                FreshRubber();
                Auction.VulNS = vul != 0;
                ScoreResult({.Declarer = 'N', .Level = 7, .Strain = 't', .Dbl = dbl, .Tricks = 13 - n, .PenaltyDbl = dbl == 2});
                const int expected = dbl == 1 ? undoubled[vul][n - 1] : dbl == 2 ? doubled[vul][n - 1] : redoubled[vul][n - 1];
                EXPECT_EQ(AboveEntries(2), V{expected});
                EXPECT_TRUE(AboveEntries(1).empty());
                EXPECT_TRUE(ContractDefeatedF);
            }
        }
    }
}

TEST(RubberScoring, GameFromTwoPartScoresAndVulnerabilityFromTheScore)
{
    FreshRubber();
    ScoreResult({.Declarer = 'N', .Level = 2, .Strain = 's', .Tricks = 8});  // 60
    EXPECT_FALSE(GameWonF);
    EXPECT_FALSE(Auction.VulNS);

    // The bidding's game test: 40 more completes the game; it records nothing.
    BidSeat = 3;
    GameBidF = false;
    TrickScore = 40;
    EXPECT_TRUE(IsGameMade());
    EXPECT_TRUE(Game1F);
    TrickScore = 30;
    EXPECT_FALSE(IsGameMade());

    ScoreResult({.Declarer = 'S', .Level = 1, .Strain = 't', .Tricks = 7});  // 40
    EXPECT_EQ(RowEntries(1), (V{60, 40}));
    EXPECT_EQ(RowTotal(1), 100);
    EXPECT_TRUE(GameWonF);
    EXPECT_TRUE(Game2F);
    EXPECT_FALSE(Game1F);
    EXPECT_TRUE(Auction.VulNS);
    EXPECT_FALSE(Auction.VulEW);
    EXPECT_FALSE(IsRubberOver());

    // The opponents' part score in the first game no longer counts: their
    // next trick score goes into the second game.
    ScoreResult({.Declarer = 'E', .Level = 1, .Strain = 'c', .Tricks = 7});
    EXPECT_TRUE(RowEntries(4).empty());
    EXPECT_EQ(RowEntries(5), V{20});
}

TEST(RubberScoring, RubberBonusTwoNilAndTwoOne)
{
    // 2-0: 700.
    FreshRubber();
    ScoreResult({.Declarer = 'N', .Level = 4, .Strain = 's', .Tricks = 10});
    ScoreResult({.Declarer = 'S', .Level = 3, .Strain = 't', .Tricks = 9});
    EXPECT_TRUE(IsRubberOver());
    EXPECT_EQ(AboveEntries(1), V{700});
    EXPECT_EQ(SideTotal(1), 120 + 100 + 700);

    // 2-1: 500, to the winners of the last game.
    FreshRubber();
    ScoreResult({.Declarer = 'N', .Level = 4, .Strain = 's', .Tricks = 10});
    ScoreResult({.Declarer = 'E', .Level = 4, .Strain = 'h', .Tricks = 10});
    EXPECT_FALSE(IsRubberOver());
    EXPECT_TRUE(Auction.VulNS);
    EXPECT_TRUE(Auction.VulEW);
    ScoreResult({.Declarer = 'W', .Level = 5, .Strain = 'd', .Tricks = 11});
    EXPECT_TRUE(IsRubberOver());
    EXPECT_EQ(AboveEntries(2), V{500});
    EXPECT_TRUE(AboveEntries(1).empty());
    EXPECT_EQ(RowEntries(6), V{100});
}

// A whole rubber from a list of results, with the totals a bridge player
// writes down.
TEST(RubberScoring, WholeRubber)
{
    FreshRubber();
    ScoreResult({.Declarer = 'N', .Level = 2, .Strain = 's', .Tricks = 9});   // 60 + 30
    ScoreResult({.Declarer = 'E', .Level = 1, .Strain = 't', .Tricks = 7});   // 40 to THEY
    ScoreResult({.Declarer = 'S', .Level = 2, .Strain = 'h', .Tricks = 8});   // 60: WE game
    EXPECT_TRUE(Auction.VulNS);
    ScoreResult({.Declarer = 'W', .Level = 4, .Strain = 's', .Dbl = 2, .Tricks = 8, .PenaltyDbl = true});  // -2 X NV: 300
    ScoreResult({.Declarer = 'E', .Level = 4, .Strain = 'h', .Tricks = 10, .Honours = 100});  // THEY game
    EXPECT_TRUE(Auction.VulEW);
    EXPECT_FALSE(IsRubberOver());
    ScoreResult({.Declarer = 'N', .Level = 3, .Strain = 't', .Tricks = 10});  // 100 + 30, rubber
    ASSERT_TRUE(IsRubberOver());

    EXPECT_EQ(AboveEntries(1), (V{30, 300, 30, 500}));
    EXPECT_EQ(AboveEntries(2), V{100});
    EXPECT_EQ(RowEntries(1), (V{60, 60}));
    EXPECT_EQ(RowEntries(2), V{});
    EXPECT_EQ(RowEntries(3), V{100});
    EXPECT_EQ(RowEntries(4), V{40});
    EXPECT_EQ(RowEntries(5), V{120});
    EXPECT_EQ(RowEntries(6), V{});
    EXPECT_EQ(SideTotal(1), 1080);
    EXPECT_EQ(SideTotal(2), 260);
}

TEST(RubberScoring, ReplayedBoardEntersNothing)
{
    FreshRubber();
    ScoreResult({.Declarer = 'N', .Level = 4, .Strain = 's', .Tricks = 10});
    ASSERT_TRUE(Auction.VulNS);

    // A replayed board of a deal where East-West were vulnerable.
    ReplayBoardF = true;
    Auction.VulEW = true;
    ScoreResult({.Declarer = 'E', .Level = 4, .Strain = 'h', .Tricks = 10});
    EXPECT_TRUE(RowEntries(4).empty());
    EXPECT_TRUE(RowEntries(5).empty());
    EXPECT_TRUE(AboveEntries(2).empty());
    EXPECT_TRUE(Auction.VulEW);  // kept for the board
    SetVulFromScore(false);
    EXPECT_TRUE(Auction.VulEW);
    ReplayBoardF = false;
    SetVulFromScore(false);
    EXPECT_FALSE(Auction.VulEW);
    EXPECT_TRUE(Auction.VulNS);
}

TEST(RubberScoring, SixthPartScoreInARowIsNotRecorded)
{
    FreshRubber();
    for (int k = 1; k <= 5; ++k) SlotPoints(1, k) = 10;
    RecomputeRowTotal(1);
    PostRubberEntry(1, 30, 0);
    EXPECT_EQ(RowEntries(1), (V{10, 10, 10, 10, 10}));
    EXPECT_EQ(RowTotal(1), 50);
}

TEST(RubberScoring, SecondGameRowsAloneDoNotEndTheRubber)
{
    // Both second-game rows at 100 with a game just won, but neither side
    // has two games: the rubber goes on.
    FreshRubber();
    SlotPoints(2, 1) = 120;
    SlotPoints(5, 1) = 100;
    RecomputeRowTotal(2);
    RecomputeRowTotal(5);
    GameWonF = true;
    EXPECT_FALSE(IsRubberOver());
    SlotPoints(4, 1) = 100;
    RecomputeRowTotal(4);
    EXPECT_TRUE(IsRubberOver());
}

TEST(RubberScoring, ScoringSideAndDeclarer)
{
    FreshRubber();
    Auction.Contract = TCallRec{'4', 'h', 'D'};
    Auction.LastBid = TCallRec{'4', 'h', 'W'};
    Auction.DeclarerSeat = 0;
    PlayCounts.TricksNS = 3;  // West's side took 10
    EXPECT_EQ(ScoringSideLetter(), 'E');
    EXPECT_EQ(Auction.DeclarerSeat, 4);
    PlayCounts.TricksNS = 4;
    EXPECT_EQ(ScoringSideLetter(), 'N');
}

} // namespace
