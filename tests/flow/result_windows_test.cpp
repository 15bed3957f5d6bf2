#include <gtest/gtest.h>

#include "flow/end_of_hand.h"
#include "flow/flow_flags.h"
#include "platform/headless/headless_platform.h"
#include "core/score_sheet.h"

using namespace kestrix;

namespace {

void Rows(i32 r1, i32 r2, i32 r4, i32 r5)
{
    ResetRubberScore();
    SlotPoints(1, 1) = r1;
    SlotPoints(2, 1) = r2;
    SlotPoints(4, 1) = r4;
    SlotPoints(5, 1) = r5;
    for (i32 r = 1; r <= 6; ++r) RecomputeRowTotal(r);
}

} // namespace

TEST(HandResult, TheTextFollowsWhoWonAndTheGames)
{
    struct Case {
        bool NSWon, Defeated;
        i32 Side;
        i32 R1, R2, R4, R5;
        const char* Main;
    } cases[] = {
        {true, true, 1, 0, 0, 0, 0, "WE have defended well."},
        {false, true, 2, 0, 0, 0, 0, "   THEY have defended well and beat us!"},
        {true, false, 1, 120, 0, 0, 0, "   WE have won our first game."},
        {true, false, 1, 60, 0, 0, 0, "WE have won."},
        {false, false, 2, 0, 0, 100, 0, "   THEY have won their first game."},
        {false, false, 2, 0, 0, 100, 40, "Uh-oh! THEY have won."},
    };
    for (const Case& c : cases) {
        Rows(c.R1, c.R2, c.R4, c.R5);
        HandWonByNSF = c.NSWon;
        ContractDefeatedF = c.Defeated;
        ScoreSide = c.Side;
        std::string main, second;
        HandResultTexts(main, second);
        EXPECT_EQ(main, c.Main);
    }
}

TEST(HandResult, ContinueEndsTheDealAndReBidKeepsTheDealer)
{
    auto& hp = UseHeadlessPlatform(1);
    Rows(0, 0, 0, 0);
    AboveLineNS = NewNSBonusList();
    AboveLineEW = NewEWBonusList();
    hp.QueueChoice("HandResult", 0);
    ShowHandResultWindow();
    EXPECT_TRUE(QuitDealF);
    EXPECT_TRUE(QuitAuctionF);
    EXPECT_TRUE(ContinuePressedF);
    EXPECT_FALSE(SameDealerF);
    QuitDealF = QuitAuctionF = false;
    hp.QueueChoice("HandResult", 1);
    ShowHandResultWindow();
    EXPECT_TRUE(RebidRequest);
    EXPECT_TRUE(SameDealerF);
    EXPECT_EQ(RebidCount, 1);
}
