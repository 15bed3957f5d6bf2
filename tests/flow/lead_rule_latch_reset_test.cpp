// The guard of the later lead rules' restart is gone when the next deal
// starts through the deal flow, and when the declaring side's plan is
// cleared; the defenders' plan leaves it alone.
#include <gtest/gtest.h>

#include "flow/flow_flags.h"
#include "flow/game_loop.h"
#include "platform/headless/headless_platform.h"
#include "play/predicates/predicates.h"
#include "play/suit_leads/entries.h"

using namespace kestrix;

TEST(LeadRuleLatchReset, TheNextDealStartsWithTheLatchOpen)
{
    UseHeadlessPlatform(3);
    LeadRuleLatch = true;  // as a restart of the later lead rules leaves it
    QuitDealF = false;
    QuitAuctionF = false;
    StartGame();
    EXPECT_FALSE(LeadRuleLatch);
}

TEST(LeadRuleLatchReset, ClearingTheDeclaringPlanOpensIt)
{
    struct Case {
        i32 Which;
        bool LatchAfter;
    };
    for (const Case c : {Case{1, false}, Case{5, false}, Case{2, true}}) {
        SCOPED_TRACE(c.Which);
        LeadRuleLatch = true;
        ClearPlanRec(c.Which);
        EXPECT_EQ(LeadRuleLatch, c.LatchAfter);
    }
    LeadRuleLatch = false;
}
