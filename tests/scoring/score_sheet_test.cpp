#include <gtest/gtest.h>

#include <vector>

#include "flow/flow_flags.h"
#include "scoring/rubber.h"
#include "scoring/score_pass.h"
#include "core/score_sheet.h"
#include "tests/support/deal_scoring.h"

using namespace kestrix;
using kestrix::testing::AboveEntries;
using kestrix::testing::FreshRubber;
using kestrix::testing::RowEntries;
using kestrix::testing::ScoreResult;

namespace {

using V = std::vector<int>;

std::vector<int> Keys(const TScoreNode* head)
{
    std::vector<int> out;
    for (const TScoreNode* n = head->Next.get(); n; n = n->Next.get()) out.push_back(n->Key);
    return out;
}

TEST(ScoreSheetLists, KeysKeepOrderAndAreNotRepeated)
{
    FreshRubber();
    BidSeat = 1;
    i32 count = 0, total = 0;
    AddNSBonusEntry(3, 30, AboveLineNS.get(), count, total);
    AddNSBonusEntry(1, 10, AboveLineNS.get(), count, total);
    AddNSBonusEntry(2, 20, AboveLineNS.get(), count, total);
    AddNSBonusEntry(2, 500, AboveLineNS.get(), count, total);  // key taken: nothing
    AddNSBonusEntry(0, 700, AboveLineNS.get(), count, total);  // no key: nothing
    EXPECT_EQ(Keys(AboveLineNS.get()), (V{1, 2, 3}));
    EXPECT_EQ(AboveEntries(1), (V{10, 20, 30}));
    EXPECT_EQ(AboveLineTotals[0], 60);
    EXPECT_EQ(total, 60);
    EXPECT_EQ(ScoreListCounts[1], 3);
    EXPECT_EQ(ScoreListCounts[0], 0);
    EXPECT_TRUE(AboveEntries(2).empty());
}

TEST(ScoreSheetLists, RemovingTheLastEntryResetsTheCounter)
{
    FreshRubber();
    i32 count = 0;
    EnterSideBonus(2, 150, count);
    ASSERT_EQ(AboveLineCountEW, 1);
    BidSeat = 1;  // the list's own side counts, whoever is to act
    RemoveEWBonusEntry(AboveLineEW.get());
    EXPECT_TRUE(AboveEntries(2).empty());
    EXPECT_EQ(AboveLineCountEW, 0);
    EXPECT_EQ(AboveLineTotals[1], 0);
    EXPECT_EQ(ScoreListCounts[0], 0);
}

TEST(ScoreSheetLists, SideAccessorsFollowBidSeat)
{
    FreshRubber();
    for (i32 seat : {1, 2, 3, 4}) {
        BidSeat = seat;
        SetSideBonusCount(seat * 10);
        SetSideTotalScore(seat * 100);
    }
    BidSeat = 1;
    i32 c = -1;
    GetSideBonusCount(c);
    EXPECT_EQ(c, 30);
    EXPECT_EQ(SideBonusTotal(), 300);
    BidSeat = 4;
    GetSideBonusCount(c);
    EXPECT_EQ(c, 40);
    BidSeat = 0;
    c = -1;
    GetSideBonusCount(c);
    EXPECT_EQ(c, -1);
}

TEST(ScoreSheetUndo, HonoursOvertrickAndPartScoreComeOffTogether)
{
    FreshRubber();
    ScoreResult({.Declarer = 'E', .Level = 1, .Strain = 'd', .Tricks = 8});  // an earlier deal
    ScoreResult({.Declarer = 'N', .Level = 2, .Strain = 'h', .Tricks = 9, .Honours = 100});
    ASSERT_EQ(AboveEntries(1), (V{100, 30}));
    ASSERT_EQ(RowEntries(1), V{60});

    UndoHandScore();
    EXPECT_TRUE(AboveEntries(1).empty());
    EXPECT_EQ(AboveLineTotals[0], 0);
    EXPECT_EQ(AboveLineCountNS, 0);
    EXPECT_TRUE(RowEntries(1).empty());
    EXPECT_EQ(RowTotal(1), 0);
    EXPECT_EQ(RowEntries(4), V{20});        // the earlier deal stays
    EXPECT_EQ(AboveEntries(2), V{20});
    EXPECT_FALSE(ScoreLineDueF);
}

TEST(ScoreSheetUndo, TakingBackAPartScoreKeepsAnEarlierGame)
{
    FreshRubber();
    ScoreResult({.Declarer = 'N', .Level = 4, .Strain = 's', .Tricks = 10});  // first game
    ScoreResult({.Declarer = 'N', .Level = 2, .Strain = 's', .Tricks = 8});   // 60 in the second
    UndoHandScore();
    EXPECT_TRUE(Game2F);
    EXPECT_FALSE(Game1F);
    EXPECT_TRUE(Auction.VulNS);
    // A part score of 30 now is not a game.
    ScoreResult({.Declarer = 'N', .Level = 1, .Strain = 's', .Tricks = 7});
    EXPECT_FALSE(GameWonF);
    EXPECT_EQ(RowEntries(2), V{30});
}

TEST(ScoreSheetUndo, TakingBackAGameRestoresTheGameAndVulnerability)
{
    FreshRubber();
    ScoreResult({.Declarer = 'E', .Level = 4, .Strain = 'h', .Tricks = 10});
    ASSERT_TRUE(Auction.VulEW);
    ASSERT_TRUE(Game2F);
    UndoHandScore();
    EXPECT_TRUE(Game1F);
    EXPECT_FALSE(Game2F);
    EXPECT_FALSE(GameWonF);
    EXPECT_FALSE(Auction.VulEW);
    EXPECT_TRUE(RowEntries(4).empty());
}

TEST(ScoreSheetUndo, TakingBackTheRubberGameReopensTheRubber)
{
    FreshRubber();
    ScoreResult({.Declarer = 'N', .Level = 4, .Strain = 's', .Tricks = 10});
    ScoreResult({.Declarer = 'S', .Level = 3, .Strain = 't', .Tricks = 10});
    ASSERT_TRUE(IsRubberOver());
    ASSERT_EQ(AboveEntries(1), (V{30, 700}));
    UndoHandScore();
    EXPECT_FALSE(IsRubberOver());
    EXPECT_FALSE(RubberDoneF);
    EXPECT_TRUE(AboveEntries(1).empty());
    // Played again and won again: one rubber bonus.
    ScoreResult({.Declarer = 'S', .Level = 3, .Strain = 't', .Tricks = 9});
    EXPECT_TRUE(IsRubberOver());
    EXPECT_EQ(AboveEntries(1), V{700});
}

TEST(ScoreSheetUndo, AllPassedDealTakesNothingBack)
{
    FreshRubber();
    ScoreResult({.Declarer = 'N', .Level = 4, .Strain = 's', .Tricks = 10});
    // The next deal is passed out; its per-deal reset clears the counts.
    ScoreLineDueF = false;
    ScoreListCounts[0] = ScoreListCounts[1] = 0;
    UndoHandScore();
    EXPECT_EQ(RowEntries(1), V{120});
    EXPECT_TRUE(Game2F);
}

TEST(ScoreSheetUndo, WithoutARecordOnlyTheScoringSidesRowsAreTouched)
{
    FreshRubber();
    SlotPoints(1, 1) = 60;
    SlotPoints(4, 1) = 40;
    SlotPoints(4, 2) = 20;
    for (int r : {1, 4}) RecomputeRowTotal(r);
    ScoreSide = 2;
    ScoreLineDueF = true;
    UndoHandScore();
    EXPECT_EQ(RowEntries(4), V{40});
    EXPECT_EQ(RowTotal(4), 40);
    EXPECT_EQ(RowEntries(1), V{60});
}

TEST(ScoreSheetPass, ScoresOnceAndAsksForThePainting)
{
    static int backBuffer = 0, window = 0;
    ScoreSheetHooks.PaintOnBackBuffer = [] { ++backBuffer; };
    ScoreSheetHooks.PaintOnScoreWindow = [] { ++window; };
    FreshRubber();
    ScoreResult({.Declarer = 'N', .Level = 4, .Strain = 's', .Tricks = 10});
    EXPECT_EQ(backBuffer, 1);
    EXPECT_EQ(window, 0);
    // Repainting from the score window scores nothing.
    for (int i = 0; i < 3; ++i) UpdateScoreSheet();
    EXPECT_EQ(window, 3);
    EXPECT_EQ(RowEntries(1), V{120});
    EXPECT_TRUE(AboveEntries(1).empty());
}

TEST(ScoreSheetResets, RubberResetStartsTheFirstGame)
{
    ResetRubberScore();
    EXPECT_TRUE(Game1F);
    EXPECT_FALSE(Game2F || Game3F || RubberDoneF || GameWonF);
    EXPECT_FALSE(Auction.VulNS || Auction.VulEW);
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(RowTotal(row), 0);
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(SlotLineY(row, k), 137 + 10 * (k - 1));
    }
}

} // namespace
