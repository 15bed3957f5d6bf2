// The lead rules' plans and memos of one deal are gone when the next deal
// starts through the deal flow.
#include <gtest/gtest.h>

#include "flow/flow_flags.h"
#include "flow/game_loop.h"
#include "platform/headless/headless_platform.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trick_one_tests.h"

using namespace kestrix;

TEST(DealStartPlanMemos, TheLastDealsLeadPlansAreCleared)
{
    UseHeadlessPlatform(3);
    // As the declaring side's lead rules leave them after a deal's play.
    PlanRecFlag = true;
    SeatSuitMemo = TSeatSuitMemoRec{1, 2};
    NotedSuit = 3;
    SuitMemo = 4;
    SkipLongFitF = true;
    PlanLeadF = true;
    QuitDealF = false;
    QuitAuctionF = false;
    StartGame();
    EXPECT_FALSE(PlanRecFlag);
    EXPECT_EQ(SeatSuitMemo.Seat, 0);
    EXPECT_EQ(SeatSuitMemo.Suit, 0);
    EXPECT_EQ(NotedSuit, 0);
    EXPECT_EQ(SuitMemo, 0);
    EXPECT_FALSE(SkipLongFitF);
    EXPECT_FALSE(PlanLeadF);
}
