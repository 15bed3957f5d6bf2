#include <gtest/gtest.h>

#include <vector>

#include "flow/flow_flags.h"
#include "scoring/chicago.h"
#include "scoring/rubber.h"
#include "core/score_sheet.h"
#include "core/prefs.h"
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

// The dealer of deal k of a cycle that South starts: S, W, N, E.
int DealerOf(int k) { return (2 + k - 1) % 4 + 1; }

void StartCycle(bool ny)
{
    Prefs.Chicago = 1;
    Prefs.NY = ny ? 1 : 0;
    FreshRubber();
    ChicagoState = TChicagoStateRec{};
    ChicagoDealScoredF = false;
}

// Deals 1, 2, ... of a fresh cycle, each started as the deal flow starts it.
void PlayDeals(const std::vector<DealResult>& deals)
{
    for (size_t i = 0; i < deals.size(); ++i) {
        Auction.Dealer = DealerOf(static_cast<int>(i) + 1);
        StartChicagoDeal(true);
        ScoreResult(deals[i]);
    }
}

TEST(ChicagoScoring, VulnerabilityByDealNumber)
{
    struct Row {
        int dealNo, dealer;
        bool ny, vulNS, vulEW;
    };
    const std::vector<Row> rows = {
        {1, 3, false, false, false}, {1, 2, true, false, false},
        {2, 4, false, false, true},  {2, 4, true, true, false},
        {2, 1, false, true, false},  {2, 1, true, false, true},
        {3, 1, false, true, false},  {3, 1, true, false, true},
        {3, 2, false, false, true},  {4, 2, false, true, true},
        {4, 3, true, true, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "deal " << r.dealNo << " dealer " << r.dealer << " NY " << r.ny);
        Prefs.NY = r.ny;
        bool ns = false, ew = false;
        ChicagoVulnerability(r.dealNo, r.dealer, ns, ew);
        EXPECT_EQ(ns, r.vulNS);
        EXPECT_EQ(ew, r.vulEW);
    }
}

TEST(ChicagoScoring, DealNumbersAndDealersRoundTheTable)
{
    StartCycle(false);
    for (int k = 1; k <= 8; ++k) {
        Auction.Dealer = DealerOf(k);
        StartChicagoDeal(true);
        EXPECT_EQ(ChicagoState.DealNo, (k - 1) % 4 + 1);
        EXPECT_EQ(ChicagoState.FirstDealer, 3);  // S, W, N, E, then S again
    }
    // A rebid, a replay of the cards or a redeal after all passed keeps the number.
    StartChicagoDeal(false);
    EXPECT_EQ(ChicagoState.DealNo, 4);
    EXPECT_TRUE(Auction.VulNS && Auction.VulEW);
}

struct Cycle {
    const char* name;
    bool ny;
    std::vector<DealResult> deals;
    V nsAbove, ewAbove, nsLine, ewLine;
    int tallyNS, tallyEW;
};

TEST(ChicagoScoring, CycleTable)
{
    const DealResult ns2S{.Declarer = 'N', .Level = 2, .Strain = 's', .Tricks = 8};
    const DealResult ns1NT{.Declarer = 'S', .Level = 1, .Strain = 't', .Tricks = 7};
    const DealResult nsDown{.Declarer = 'N', .Level = 3, .Strain = 't', .Tricks = 8};
    const DealResult ewDown{.Declarer = 'E', .Level = 1, .Strain = 'c', .Tricks = 6};

    const std::vector<Cycle> cases = {
        {"60 then 40 make a game: the line shows both", false, {ns2S, ns1NT}, {300}, {}, {60, 40}, {}, 0, 0},
        {"game in one deal, not vulnerable", false, {{.Declarer = 'N', .Level = 4, .Strain = 'h', .Tricks = 10}}, {300}, {}, {120}, {}, 0, 0},
        {"game in one deal by the vulnerable dealer's side", false,
         {ewDown, {.Declarer = 'W', .Level = 4, .Strain = 'h', .Tricks = 10}}, {50}, {500}, {}, {120}, 0, 0},
        {"a defeated contract gives the penalty only", false, {ns2S, nsDown}, {}, {50}, {60}, {}, 60, 0},
        {"the other side's game wipes a part score", false,
         {ns2S, {.Declarer = 'E', .Level = 4, .Strain = 's', .Tricks = 10}, ns1NT}, {}, {500}, {60, 40}, {120}, 40, 0},
        {"deal 4 part score completing a game: 500", false, {ns1NT, ewDown, ewDown, ns2S}, {100, 50, 500}, {}, {40, 60}, {}, 0, 0},
        {"deal 4 part score without a game: 100", false, {nsDown, nsDown, nsDown, ns2S}, {100}, {50, 50, 100}, {60}, {}, 60, 0},
        {"insult, slam and honours as in rubber, then the game bonus", false,
         {{.Declarer = 'N', .Level = 6, .Strain = 's', .Dbl = 2, .Tricks = 12, .PenaltyDbl = true, .Honours = 150}},
         {150, 50, 500, 300}, {}, {360}, {}, 0, 0},
        {"New York: West deals deal 2, North-South vulnerable", true,
         {ewDown, {.Declarer = 'N', .Level = 4, .Strain = 's', .Tricks = 10}}, {50, 500}, {}, {120}, {}, 0, 0},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartCycle(c.ny);
        PlayDeals(c.deals);
        EXPECT_EQ(AboveEntries(1), c.nsAbove);
        EXPECT_EQ(AboveEntries(2), c.ewAbove);
        EXPECT_EQ(RowEntries(3), c.nsLine);
        EXPECT_EQ(RowEntries(6), c.ewLine);
        for (int row : {1, 2, 4, 5}) EXPECT_TRUE(RowEntries(row).empty()) << "row " << row;
        EXPECT_EQ(ChicagoState.PartScoreNS, c.tallyNS);
        EXPECT_EQ(ChicagoState.PartScoreEW, c.tallyEW);
        EXPECT_EQ(IsRubberOver(), c.deals.size() == 4);
    }
}

// A whole cycle with New York vulnerability: a game from part scores across
// deals, the opponents' earlier part score wiped, and the deal-4 part-score
// bonus; the cycle then ends and the next deal starts a new one.
TEST(ChicagoScoring, WholeCycleNewYork)
{
    StartCycle(true);
    PlayDeals({{.Declarer = 'N', .Level = 2, .Strain = 's', .Tricks = 8}});  // deal 1, S deals: 60
    EXPECT_FALSE(IsRubberOver());
    EXPECT_EQ(ChicagoState.PartScoreNS, 60);

    Auction.Dealer = 4;  // deal 2, West deals: North-South vulnerable (New York)
    StartChicagoDeal(true);
    EXPECT_TRUE(Auction.VulNS);
    EXPECT_FALSE(Auction.VulEW);
    ScoreResult({.Declarer = 'E', .Level = 2, .Strain = 'h', .Tricks = 8});  // 60 to THEY

    Auction.Dealer = 1;  // deal 3, North deals: East-West vulnerable
    StartChicagoDeal(true);
    EXPECT_FALSE(Auction.VulNS);
    EXPECT_TRUE(Auction.VulEW);
    ScoreResult({.Declarer = 'S', .Level = 1, .Strain = 't', .Tricks = 7});  // 40: game, not vulnerable
    EXPECT_EQ(AboveEntries(1), V{300});
    EXPECT_EQ(ChicagoState.PartScoreNS, 0);
    EXPECT_EQ(ChicagoState.PartScoreEW, 0);
    EXPECT_FALSE(IsRubberOver());

    Auction.Dealer = 2;  // deal 4, East deals: both vulnerable
    StartChicagoDeal(true);
    ScoreResult({.Declarer = 'W', .Level = 3, .Strain = 'c', .Tricks = 9});  // 60, no game: 100
    EXPECT_TRUE(IsRubberOver());

    EXPECT_EQ(RowEntries(3), (V{60, 40}));
    EXPECT_EQ(RowEntries(6), (V{60, 60}));
    // Entries of one deal stand level on the two lines.
    EXPECT_EQ(SlotPoints(3, 1), 60);
    EXPECT_EQ(SlotPoints(6, 2), 60);
    EXPECT_EQ(SlotPoints(3, 3), 40);
    EXPECT_EQ(SlotPoints(6, 4), 60);
    EXPECT_EQ(SlotLineY(3, 3), 158);
    EXPECT_EQ(AboveEntries(2), V{100});
    EXPECT_EQ(SideTotal(1), 400);
    EXPECT_EQ(SideTotal(2), 220);

    // The end-of-cycle window's Continue starts a new score; a replayed board
    // played now does not end the cycle again.
    FreshRubber();
    EXPECT_FALSE(IsRubberOver());

    // The next deal: South deals again, a new cycle with nobody vulnerable.
    Auction.Dealer = 3;
    StartChicagoDeal(true);
    EXPECT_EQ(ChicagoState.DealNo, 1);
    EXPECT_EQ(ChicagoState.FirstDealer, 3);
    EXPECT_EQ(ChicagoState.PartScoreEW, 0);
    EXPECT_FALSE(Auction.VulNS || Auction.VulEW);
    EXPECT_FALSE(IsRubberOver());
}

TEST(ChicagoScoring, RebidDealKeepsItsNumberAndCountsOnce)
{
    StartCycle(false);
    PlayDeals({{.Declarer = 'N', .Level = 2, .Strain = 's', .Tricks = 8},
               {.Declarer = 'S', .Level = 2, .Strain = 'h', .Tricks = 8}});  // 60 + 60: game
    ASSERT_EQ(AboveEntries(1), V{300});

    // Deal 2 is bid again: its score comes off, the tally is back at 60.
    UndoHandScore();
    EXPECT_TRUE(AboveEntries(1).empty());
    EXPECT_EQ(RowEntries(3), V{60});
    EXPECT_EQ(ChicagoState.PartScoreNS, 60);
    StartChicagoDeal(false);
    EXPECT_EQ(ChicagoState.DealNo, 2);

    ScoreResult({.Declarer = 'N', .Level = 1, .Strain = 'c', .Tricks = 7});  // 20 this time
    EXPECT_EQ(RowEntries(3), (V{60, 20}));
    EXPECT_EQ(ChicagoState.PartScoreNS, 80);
    EXPECT_TRUE(AboveEntries(1).empty());

    // A redeal after all passed takes nothing from the earlier deals.
    UndoHandScore();
    StartChicagoDeal(false);
    UndoHandScore();  // the all-pass rebid of the redealt deal
    EXPECT_EQ(RowEntries(3), V{60});
    EXPECT_EQ(ChicagoState.PartScoreNS, 60);
}

TEST(ChicagoScoring, ReplayedCardsAreScoredWithTheDealsVulnerability)
{
    StartCycle(false);
    const DealResult down{.Declarer = 'N', .Level = 4, .Strain = 's', .Tricks = 9};
    PlayDeals({down, down, down});  // deal 3: North deals, North-South vulnerable
    ASSERT_EQ(AboveEntries(2), (V{50, 50, 100}));
    ASSERT_FALSE(Auction.VulNS);     // cleared after the hand
    UndoHandScore();                 // Replay Cards
    EXPECT_TRUE(Auction.VulNS);
    EXPECT_FALSE(Auction.VulEW);
    ScoreResult({.Declarer = 'N', .Level = 4, .Strain = 's', .Tricks = 10});
    EXPECT_EQ(AboveEntries(1), V{500});
    EXPECT_EQ(AboveEntries(2), (V{50, 50}));
}

TEST(ChicagoScoring, RebidOfTheFourthDealReopensTheCycle)
{
    StartCycle(false);
    const DealResult down{.Declarer = 'E', .Level = 1, .Strain = 'c', .Tricks = 6};
    PlayDeals({down, down, down, down});
    ASSERT_TRUE(IsRubberOver());
    UndoHandScore();
    EXPECT_FALSE(IsRubberOver());
    EXPECT_EQ(AboveEntries(1), (V{50, 100, 50}));
}

} // namespace
