// The later lead rules' slam plans and long-fit branch, called directly
// after the entry values are taken as the cascade takes them. North
// declares and is on lead after winning every trick so far; South is the
// dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/lead_chain_depth.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/later_lead_frame.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_checks.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Outcome {
    std::string Card;
    LaterStep Step;
};

// North on lead with `plan` as the plan suit and CurSuit; the long fit is
// counted as the lead dispatcher counts it.
Outcome RunSlamGroup(const char* contract, const char* north, const char* south, i32 trumpsGone, i32 plan, void (*adjust)())
{
    NorthToLeadAfterAce(contract, 3, north, south, "..AQJ.KJT", trumpsGone, plan, false);
    ResetLeadChainDepth();
    LeadRuleLatch = false;
    PlanSuits[0] = plan;
    CurSuit = plan;
    LongFitSuit = LongestCountedFitSuit();
    MarkLongSuit(LongFitSuit);
    if (adjust) adjust();
    TLaterLeadFacts f = LaterLeadEntryValues();
    bool done = false;
    const LaterStep step = LaterSlamPlansAndLongFit(done, f);
    return {NorthChoice(done), step};
}

} // namespace

TEST(LaterSlamPlansLongFit, APlanSuitAnOpponentShowedOutOfIsDroppedUnlessKept)
{
    // Four spades, hearts the plan suit; partner void in hearts.
    const char* north = "AKQ2.AK432.32.32";
    const char* south = "JT98..65432.654";
    struct Case {
        const char* Name;
        void (*Adjust)();
        i32 PlanAfter;
        LaterStep Step;
    };
    const Case cases[] = {
        {"East showed out of hearts: the plan ends, on to the closing rules", [] { ShowedOutOf(kEast, 2) = true; }, 0,
         LaterStep::ToClosing},
        {"nobody showed out: the plan stays", nullptr, 2, LaterStep::Next},
        {"trumps all drawn: the plan stays", [] {
             ShowedOutOf(kEast, 2) = true;
             ShowedOutOf(kEast, 1) = ShowedOutOf(kWest, 1) = true;
             TrumpsPlayedEW = 5;
         },
         2, LaterStep::Next},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Outcome o = RunSlamGroup("4s", north, south, 0, 2, c.Adjust);
        EXPECT_EQ(PlanSuits[0], c.PlanAfter);
        EXPECT_EQ(o.Step, c.Step);
        EXPECT_EQ(o.Card, "none");
    }
}

TEST(LaterSlamPlansLongFit, TheLongFitBranchLeadsThePlanSuitOrRestartsOnTheFit)
{
    // Three notrump, hearts the plan suit without its master; spades the
    // side's long fit (A-K-Q-3-2 opposite three), marked as its long suit,
    // North holding its master.
    const char* north = "AKQ32.32.432.432";
    const char* south = "654.K54.765.765";
    {
        SCOPED_TRACE("the latch set: no restart, the plan suit's top card");
        const Outcome o = RunSlamGroup("3n", north, south, 0, 2, [] { LeadRuleLatch = true; });
        EXPECT_EQ(o.Card, "H3");
        EXPECT_EQ(o.Step, LaterStep::ToClosing);
        EXPECT_FALSE(LeadRuleLatch);
        EXPECT_EQ(PlanSuits[0], 2);
    }
    {
        SCOPED_TRACE("the latch clear: the long fit becomes the plan suit and the cascade runs again");
        const Outcome o = RunSlamGroup("3n", north, south, 0, 2, nullptr);
        EXPECT_EQ(o.Step, LaterStep::ToClosing);
        EXPECT_EQ(PlanSuits[0], 1);
        EXPECT_TRUE(LeadRuleLatch);
    }
    {
        SCOPED_TRACE("North holds the plan suit's master: not this branch");
        const Outcome o = RunSlamGroup("3n", "AKQ32.A2.432.432", "654.K54.765.765", 0, 2, nullptr);
        EXPECT_EQ(o.Card, "none");
        EXPECT_EQ(o.Step, LaterStep::Next);
        EXPECT_EQ(PlanSuits[0], 2);
    }
    {
        SCOPED_TRACE("a suit contract with trumps still out: not this branch");
        const Outcome o = RunSlamGroup("4s", north, south, 0, 2, [] { LeadRuleLatch = true; });
        EXPECT_EQ(o.Card, "none");
        EXPECT_EQ(o.Step, LaterStep::Next);
    }
}
