#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_checks.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Counted(i32 s, i32 h, i32 c, i32 d)
{
    CountedSpadeLen = s;
    CountedHeartLen = h;
    CountedClubLen = c;
    CountedDiamondLen = d;
}

} // namespace

TEST(SuitCounts, ShortestCountedSideSuitNeverAVoidAndNeverATie)
{
    DealState.TrumpSuit = 0;
    Counted(0, 3, 3, 5);
    EXPECT_EQ(CountedShortestSideSuit(), 0);
    Counted(2, 3, 3, 5);
    EXPECT_EQ(CountedShortestSideSuit(), 1);
    DealState.TrumpSuit = 1;  // the trump suit is skipped
    EXPECT_EQ(CountedShortestSideSuit(), 0);
    Counted(4, 4, 3, 2);
    EXPECT_EQ(CountedHandLongestSuit(), 0);
    Counted(5, 4, 3, 1);
    EXPECT_EQ(CountedHandLongestSuit(), 1);
}

TEST(SuitCounts, TwoSuitsHeldInTheFixedPairOrder)
{
    PutHandInPlay(2, "AK.QJ..");
    CurSeat = 2;
    i32 a = 0, b = 0;
    ASSERT_TRUE(FindTwoSuitsHeld(a, b));
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    PutHandInPlay(2, "A.K.Q.");
    a = b = 0;
    EXPECT_FALSE(FindTwoSuitsHeld(a, b));
    EXPECT_EQ(a, 0);
}

TEST(SuitCounts, PlayedCountsIncludeTheTrickInProgressAndNotrumpHasNoTrumps)
{
    PlayedCards = {};
    PlayedCards[2][1].Rank = 13;
    PlayedCards[2][2].Rank = 4;
    CurSuit = 2;
    SuitContract = false;
    DealState.TrumpSuit = 0;
    EXPECT_EQ(PlayedCount(false), 2);
    EXPECT_EQ(PlayedCount(true), 0);
    EXPECT_FALSE(OppsHoldTrumpCount(0));
    SuitContract = true;
    DealState.TrumpSuit = 2;
    PutHandInPlay(1, ".QJT98..");
    PutHandInPlay(3, ".765..");
    CurSeat = 1;
    EXPECT_TRUE(OppsHoldTrumpCount(3));  // 2 played + 8 held: 3 are out
}

TEST(SuitCounts, DummyHoldsOneSuitAndTheSideWasDealtTheTopHonours)
{
    DummyLetter = 'N';
    PutHandInPlay(1, "...AKQ");
    ChosenSuit = 0;
    EXPECT_TRUE(DummyHoldsNSuits(1));
    EXPECT_EQ(ChosenSuit, 4);
    PutHandInPlay(3, "...J");
    CurSeat = 3;
    EXPECT_TRUE(SideDealtTopHonours(4, true));
    EXPECT_TRUE(SideDealtTopHonours(4, false));
    EXPECT_FALSE(SideDealtTopHonours(1, true));
}

TEST(DealMemory, CardsPlayedBySeatAndTheSavedHandSection)
{
    PlayCounts = TPlayCountRec{};
    PlayCounts.PlayedN = 1;
    PlayCounts.PlayedS = 2;
    PlayCounts.PlayedE = 3;
    PlayCounts.PlayedW = 4;
    const i32 want[5] = {0, 1, 3, 2, 4};
    for (i32 seat = 1; seat <= 4; ++seat) {
        CurSeat = seat;
        EXPECT_EQ(CardsPlayedByCurSeat(), want[seat]);
    }
    std::string name = "none";
    SaveHdSlot = 4;
    SavedHandSection(name);
    EXPECT_EQ(name, "SavedHd4");
    SaveHdSlot = 7;
    SavedHandSection(name);
    EXPECT_EQ(name, "SavedHd4");
}
