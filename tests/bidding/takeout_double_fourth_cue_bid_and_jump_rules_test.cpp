// The fourth call after a takeout-double auction: the answers after the
// side's cue bid of their suit, and the auctions after partner's jump shift
// (West opens, North doubles, South answers, North bids again; South's
// hand).
#include <gtest/gtest.h>

#include "core/sides.h"
#include "tests/support/takeout_double_fourth_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

TEST(TakeoutDoubleFourthCueBidRules, CueBidBlock)
{
    ExpectFourthCalls({
        {"four cards in partner's major", "KJ32.54.K432.Q54", {"1H", "X", "P", "2H", "P", "2S", "P"}, "3S"},
        {"nothing else: cue their suit", "Q32.K5.QJ43.J542", {"1H", "X", "P", "2H", "P", "2S", "P"}, "3H"},
    });
}

TEST(TakeoutDoubleFourthCueBidRules, JumpToFiveOfPartnersMinorMarksTheJump)
{
    const FourthCallRow row = {"strong with six diamonds", "A32.5.KQ2.AKJ432", {"1H", "X", "P", "2H", "P", "3D", "P"},
                               "5D"};
    EXPECT_EQ(FourthCallOf(row), row.Expected);
    EXPECT_TRUE(SideJumpBid());
}

TEST(TakeoutDoubleFourthJumpRules, RaisesAfterAndWithoutAJump)
{
    ExpectFourthCalls({
        {"four diamonds after partner's jump shift", "KQ432.54.32.K432", {"1H", "X", "P", "1S", "P", "3DJ", "P"},
         "5D"},
        {"three diamonds, no jump", "KQ54.876.J2.5432", {"1H", "X", "P", "1S", "P", "2D", "P"}, "3D"},
        {"spades after our hearts go to game", "Q54.K8765.432.32", {"1D", "X", "P", "1H", "P", "1S", "P"}, "4S"},
    });
}

} // namespace
