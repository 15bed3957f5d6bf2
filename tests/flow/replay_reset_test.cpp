// Clearing the play before the deal's cards are played again: the play
// memory goes, the suit a lead-directing double asked for and a found
// development suit stay, the next deal keeps the dealer.
#include <gtest/gtest.h>

#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/deal_flags.h"
#include "core/play_state.h"
#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/user_call_process.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/start_of_play.h"

using namespace kestrix;

TEST(ReplayReset, ThePlayMemoryGoesAndTheAskedSuitStays)
{
    struct Case {
        const char* Name;
        i32 PlanSuit, AskedSuit;
        bool DevFound;
        i32 WantPlan, WantDev;
    };
    const Case cases[] = {
        {"the doubled suit's plan stays", 3, 3, false, 3, 0},
        {"another plan goes", 2, 3, false, 0, 0},
        {"a found development suit stays", 2, 0, true, 0, 4},
    };
    for (const Case& c : cases) {
        PlanSuits[0] = 1;
        PlanSuits[1] = c.PlanSuit;
        LeadDirDblBid.Suit = c.AskedSuit;
        DevSuit = 4;
        DevSuitFound = c.DevFound;
        AvoidSuit = 2;
        StaymanAlert = true;
        PenaltyCard.Rank = 5;
        PenaltyCard.Suit = 1;
        LeadCdRanks[0][0][1] = 7;
        SameDealerF = false;
        TurnMode = 2;
        ResetPlayForReplay();
        EXPECT_EQ(PlanSuits[0], 0) << c.Name;
        EXPECT_EQ(PlanSuits[1], c.WantPlan) << c.Name;
        EXPECT_EQ(DevSuit, c.WantDev) << c.Name;
        EXPECT_EQ(AvoidSuit, 0) << c.Name;
        EXPECT_FALSE(StaymanAlert) << c.Name;
        EXPECT_EQ(PenaltyCard.Rank, 0) << c.Name;
        EXPECT_EQ(LeadCdRanks[0][0][1], 0) << c.Name;
        EXPECT_TRUE(SameDealerF) << c.Name;
        EXPECT_TRUE(NewDealF) << c.Name;
        EXPECT_EQ(TurnMode, -1) << c.Name;
    }
    LeadDirDblBid.Suit = 0;
    DevSuitFound = false;
}
