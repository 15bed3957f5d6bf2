// High-card points of the examined hand in one suit, and the examined suit
// left as it was.
#include <gtest/gtest.h>

#include "bidding/common/suit_hcp.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(SuitHCP, CountsTheHonoursOfOneSuit)
{
    FreshDeal(1);
    LoadHand(1, "AKQJ.Q32.K2.A432");  // spades, hearts, clubs, diamonds
    const struct {
        i32 Suit;
        i32 Points;
    } cases[] = {{kSpades, 10}, {kHearts, 2}, {kClubs, 3}, {kDiamonds, 4}, {0, 0}, {-1, 0}, {5, 0}};
    for (const auto& c : cases) {
        CurSuit = kHearts;
        EXPECT_EQ(SuitHCP(c.Suit), c.Points) << "suit " << c.Suit;
        EXPECT_EQ(CurSuit, kHearts) << "the examined suit is left as it was";
    }
}

TEST(SuitHCP, AVoidAndASuitWithoutHonoursCountNothing)
{
    FreshDeal(1);
    LoadHand(1, "AKQJT98765432...");
    EXPECT_EQ(SuitHCP(kHearts), 0);
    FreshDeal(1);
    LoadHand(1, "T98.765.432.AKQJ");
    EXPECT_EQ(SuitHCP(kSpades), 0);
    EXPECT_EQ(SuitHCP(kDiamonds), 10);
}
