// The trump-plan leads at a slam, called directly: on the second trick of
// a small slam, with partner's A-Q-x-x-x of trumps over the leader's jack
// fourth, the king out and the left-hand opponent out of trumps, the
// leader's short A-K-Q side suit becomes the plan. North declares spades
// and is on lead; South is the dummy.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/trump_plan_frame.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(TrumpPlanSlamLeads, ShortTopSideSuitPlannedForTheRuff)
{
    struct Case {
        const char* Name;
        const char* Contract;
        i32 Tricks;
        bool Basic;
        bool LhoOut;
        i32 Plan;
    } cases[] = {
        {"second trick of six spades", "6s", 2, false, true, kHearts},
        {"a game, not a slam", "4s", 2, false, true, 0},
        {"the third trick", "6s", 3, false, true, 0},
        {"the Basic level", "6s", 2, true, true, 0},
        {"the left-hand opponent still holds trumps", "6s", 2, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLeadAfterAce(c.Contract, c.Tricks, "J432.AKQ2.32.432", "AQ765.43.5432.65", "...", 0, kSpades, false);
        Prefs.Basic = c.Basic ? 1 : 0;
        ShowedOutOf(kEast, kSpades) = c.LhoOut;
        TTrumpPlanFacts f = TakeTrumpPlanFacts();
        bool done = false;
        TrumpPlanSlamRules(done, f);
        EXPECT_EQ(PlanSuits[0], c.Plan);
        if (c.Plan != 0) {
            EXPECT_TRUE(PlanActiveF);
            EXPECT_FALSE(PlanHoldF);
        }
    }
}
