#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "flow/flow_flags.h"
#include "scoring/rubber.h"
#include "core/score_sheet.h"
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

// Deals scored on a fresh rubber sheet. Vul presets the vulnerability
// before the first deal (1 North-South, 2 East-West, 3 both); later deals
// take it from the score. After the last deal: the entries above the line,
// the below-the-line rows that hold entries, the vulnerability from the
// score and whether the rubber is over.
struct Case {
    const char* name;
    int vul;
    std::vector<DealResult> deals;
    V nsAbove, ewAbove;
    std::map<int, V> below;
    int vulAfter = 0;
    bool over = false;
};

const DealResult kNS4S{.Declarer = 'N', .Level = 4, .Strain = 's', .Tricks = 10};
const DealResult kNS3NT{.Declarer = 'S', .Level = 3, .Strain = 't', .Tricks = 9};
const DealResult kEW4H{.Declarer = 'E', .Level = 4, .Strain = 'h', .Tricks = 10};

TEST(RubberScoring, CaseTable)
{
    const std::vector<Case> cases = {
        // Trick values and a game in one deal.
        {"4S made, first game", 0, {kNS4S}, {}, {}, {{1, {120}}}, 1},
        {"3NT made", 0, {kNS3NT}, {}, {}, {{1, {100}}}, 1},
        {"5C made", 0, {{.Declarer = 'N', .Level = 5, .Strain = 'c', .Tricks = 11}}, {}, {}, {{1, {100}}}, 1},
        {"1NT made", 0, {{.Declarer = 'N', .Level = 1, .Strain = 't', .Tricks = 7}}, {}, {}, {{1, {40}}}},
        {"West 4S made", 0, {{.Declarer = 'W', .Level = 4, .Strain = 's', .Tricks = 10}}, {}, {}, {{4, {120}}}, 2},
        // Overtricks undoubled, by vulnerability.
        {"2C +2", 0, {{.Declarer = 'S', .Level = 2, .Strain = 'c', .Tricks = 10}}, {40}, {}, {{1, {40}}}},
        {"2D +1 vul", 1, {{.Declarer = 'S', .Level = 2, .Strain = 'd', .Tricks = 9}}, {20}, {}, {{1, {40}}}},
        {"2H +2", 0, {{.Declarer = 'N', .Level = 2, .Strain = 'h', .Tricks = 10}}, {60}, {}, {{1, {60}}}},
        {"1NT +1", 0, {{.Declarer = 'N', .Level = 1, .Strain = 't', .Tricks = 8}}, {30}, {}, {{1, {40}}}},
        {"East 3NT +2 vul", 2, {{.Declarer = 'E', .Level = 3, .Strain = 't', .Tricks = 11}}, {}, {60}, {{4, {100}}}, 2},
        // Doubled and redoubled: the insult, then the overtricks.
        {"2S X +1 NV", 0, {{.Declarer = 'N', .Level = 2, .Strain = 's', .Dbl = 2, .Tricks = 9, .PenaltyDbl = true}}, {50, 100}, {}, {{1, {120}}}, 1},
        {"3D X +1 vul", 1, {{.Declarer = 'N', .Level = 3, .Strain = 'd', .Dbl = 2, .Tricks = 10, .PenaltyDbl = true}}, {50, 200}, {}, {{1, {120}}}, 1},
        {"2S XX +1 NV", 0, {{.Declarer = 'S', .Level = 2, .Strain = 's', .Dbl = 4, .Tricks = 9}}, {100, 200}, {}, {{1, {240}}}, 1},
        {"2S XX +2 vul", 1, {{.Declarer = 'S', .Level = 2, .Strain = 's', .Dbl = 4, .Tricks = 10}}, {100, 800}, {}, {{1, {240}}}, 1},
        {"3NT XX made vul", 1, {{.Declarer = 'N', .Level = 3, .Strain = 't', .Dbl = 4, .Tricks = 9}}, {100}, {}, {{1, {400}}}, 1},
        {"East 2H X made, take-out double left in", 0, {{.Declarer = 'E', .Level = 2, .Strain = 'h', .Dbl = 2, .Tricks = 8, .TakeoutLeftIn = true}}, {}, {50}, {{4, {120}}}, 2},
        {"1NT X made without a penalty double: no insult", 0, {{.Declarer = 'N', .Level = 1, .Strain = 't', .Dbl = 2, .Tricks = 7}}, {}, {}, {{1, {80}}}},
        // Slams: after the insult, before the overtricks.
        {"6H made vul", 1, {{.Declarer = 'N', .Level = 6, .Strain = 'h', .Tricks = 12}}, {750}, {}, {{1, {180}}}, 1},
        {"6H made NV", 0, {{.Declarer = 'N', .Level = 6, .Strain = 'h', .Tricks = 12}}, {500}, {}, {{1, {180}}}, 1},
        {"6NT +1 NV", 0, {{.Declarer = 'S', .Level = 6, .Strain = 't', .Tricks = 13}}, {500, 30}, {}, {{1, {190}}}, 1},
        {"7NT made NV", 0, {{.Declarer = 'N', .Level = 7, .Strain = 't', .Tricks = 13}}, {1000}, {}, {{1, {220}}}, 1},
        {"7S made vul", 1, {{.Declarer = 'S', .Level = 7, .Strain = 's', .Tricks = 13}}, {1500}, {}, {{1, {210}}}, 1},
        {"West 7D made vul", 2, {{.Declarer = 'W', .Level = 7, .Strain = 'd', .Tricks = 13}}, {}, {1500}, {{4, {140}}}, 2},
        {"6C X made vul", 1, {{.Declarer = 'N', .Level = 6, .Strain = 'c', .Dbl = 2, .Tricks = 12, .PenaltyDbl = true}}, {50, 750}, {}, {{1, {240}}}, 1},
        // Undertricks go to the defenders; the declarer's vulnerability counts.
        {"4H X -3 vul", 1, {{.Declarer = 'N', .Level = 4, .Strain = 'h', .Dbl = 2, .Tricks = 7, .PenaltyDbl = true}}, {}, {800}, {}},
        {"4H XX -3 vul", 1, {{.Declarer = 'N', .Level = 4, .Strain = 'h', .Dbl = 4, .Tricks = 7}}, {}, {1600}, {}},
        {"4H -3 vul", 1, {{.Declarer = 'N', .Level = 4, .Strain = 'h', .Tricks = 7}}, {}, {300}, {}},
        {"4H -3, defenders vulnerable only", 2, {{.Declarer = 'N', .Level = 4, .Strain = 'h', .Tricks = 7}}, {}, {150}, {}},
        {"4S X -4 NV", 2, {{.Declarer = 'S', .Level = 4, .Strain = 's', .Dbl = 2, .Tricks = 6, .PenaltyDbl = true}}, {}, {800}, {}},
        {"East 3NT -1 NV", 1, {{.Declarer = 'E', .Level = 3, .Strain = 't', .Tricks = 8}}, {50}, {}, {}},
        // Honours are entered first, for the declaring side.
        {"4H with four honours", 0, {{.Declarer = 'S', .Level = 4, .Strain = 'h', .Tricks = 11, .Honours = 100}}, {100, 30}, {}, {{1, {120}}}, 1},
        // Games from part scores; the opponents' part score then stops counting.
        {"60 then 40: game", 0, {{.Declarer = 'N', .Level = 2, .Strain = 's', .Tricks = 8}, {.Declarer = 'S', .Level = 1, .Strain = 't', .Tricks = 7}}, {}, {}, {{1, {60, 40}}}, 1},
        {"their part score, our game, their next part score", 0,
         {{.Declarer = 'E', .Level = 2, .Strain = 'd', .Tricks = 8}, kNS4S, {.Declarer = 'W', .Level = 2, .Strain = 'c', .Tricks = 8}},
         {}, {}, {{1, {120}}, {4, {40}}, {5, {40}}}, 1},
        // The rubber.
        {"2-0: 700", 0, {kNS4S, kNS3NT}, {700}, {}, {{1, {120}}, {2, {100}}}, 1, true},
        {"2-1: 500 to the winners of the third game", 0,
         {kNS4S, kEW4H, {.Declarer = 'W', .Level = 5, .Strain = 'd', .Tricks = 11}},
         {}, {500}, {{1, {120}}, {5, {120}}, {6, {100}}}, 3, true},
        {"one game each: vulnerable both, rubber goes on", 0, {kNS4S, kEW4H}, {}, {}, {{1, {120}}, {5, {120}}}, 3},
        // A replayed board enters nothing and keeps its vulnerability.
        {"replayed board", 0, {kNS4S, {.Declarer = 'E', .Level = 4, .Strain = 'h', .Tricks = 10, .Replay = true}},
         {}, {}, {{1, {120}}}, 1},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRubber();
        Auction.VulNS = (c.vul & 1) != 0;
        Auction.VulEW = (c.vul & 2) != 0;
        for (const auto& d : c.deals) ScoreResult(d);
        EXPECT_EQ(AboveEntries(1), c.nsAbove);
        EXPECT_EQ(AboveEntries(2), c.ewAbove);
        for (int row = 1; row <= 6; ++row) {
            const auto it = c.below.find(row);
            EXPECT_EQ(RowEntries(row), it == c.below.end() ? V{} : it->second) << "row " << row;
        }
        EXPECT_EQ(Auction.VulNS, (c.vulAfter & 1) != 0);
        EXPECT_EQ(Auction.VulEW, (c.vulAfter & 2) != 0);
        EXPECT_EQ(IsRubberOver(), c.over);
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
    Auction.VulEW = true;
    ScoreResult({.Declarer = 'E', .Level = 4, .Strain = 'h', .Tricks = 10, .Replay = true});
    EXPECT_TRUE(RowEntries(4).empty());
    EXPECT_TRUE(RowEntries(5).empty());
    EXPECT_TRUE(AboveEntries(2).empty());
    EXPECT_TRUE(Auction.VulEW);  // kept for the board
    ReplayBoardF = true;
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
