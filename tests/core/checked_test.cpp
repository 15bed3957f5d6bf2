#include <gtest/gtest.h>

#include "core/state.h"

using namespace kestrix;

TEST(CheckedArray, IndexesFromItsLowerBound)
{
    Arr<int, 1, 4> a{};
    for (int i = 1; i <= 4; ++i) a[i] = i * 10;
    EXPECT_EQ(a[1], 10);
    EXPECT_EQ(a[4], 40);
    Arr<int, 0, 15> t{};
    t[15] = 7;
    EXPECT_EQ(t[15], 7);
}

TEST(CheckedArrayDeathTest, AbortsOutsideTheRange)
{
    Arr<int, 1, 4> a{};
    EXPECT_DEATH((void)a[0], "index 0 outside \\[1..4\\]");
    EXPECT_DEATH((void)a[5], "index 5 outside");
}

TEST(GameState, SlotPastTheLastReadsEmpty)
{
    // A thirteen-card suit: slot 14 is the empty sentinel the rules test.
    for (int k = 1; k <= 13; ++k) Hands[1][1][k] = TCardRec{14 - k, 1};
    EXPECT_EQ(Hands[1][1][13].Rank, 1);
    EXPECT_EQ(Hands[1][1][14].Rank, 0);
    EXPECT_DEATH((void)Hands[1][1][15], "outside");
    EXPECT_DEATH((void)Hands[5][1][1], "outside");
}

TEST(GameState, StartsAtZero)
{
    EXPECT_EQ(BidSeat, 0);
    EXPECT_EQ(Auction.Dealer, 0);
    EXPECT_EQ(Auction.Contract.Level, 0);
    EXPECT_EQ(DealtHands[4][13].Rank, 0);
    EXPECT_EQ(PointTable[15], 0);
}

TEST(CallOrder, CompareByLevelThenStrain)
{
    EXPECT_LT(CompareCalls({'1', 'c', 'N'}, {'1', 'd', 'E'}), 0);
    EXPECT_LT(CompareCalls({'1', 's', 'N'}, {'1', 't', 'E'}), 0);
    EXPECT_GT(CompareCalls({'2', 'c', 'N'}, {'1', 't', 'E'}), 0);
    EXPECT_EQ(CompareCalls({'3', 'h', 'N'}, {'3', 'h', 'S'}), 0);
}
