// The trump-plan leads' second group, called directly: the opponents down
// to one trump is what lets its plan rules decide; the leader's
// second-lowest trump keeps the lowest for the planned ruff; partner out of
// trumps brings the leader's top trump. North declares spades and is on
// lead after North's ace of clubs won the last trick; South is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/trump_plan_frame.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

// North's K-Q-J-5 of trumps, South none: with one trump out the group leads
// North's top trump; with two out the group stays out of it.
TEST(TrumpPlanMiddleLeads, OneTrumpOutLetsTheGroupDecide)
{
    struct Case {
        const char* Name;
        i32 TrumpsGone;
        const char* Want;
    } cases[] = {
        {"one trump out", 8, "SK"},
        {"two trumps out", 7, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLeadAfterAce("4s", 3, "KQJ5.432.5432.32", ".98765.98765.987", "...", c.TrumpsGone, kClubs, false);
        TTrumpPlanFacts f = TakeTrumpPlanFacts();
        bool done = false;
        TrumpPlanMiddleRules(done, f);
        EXPECT_EQ(NorthChoice(done), c.Want);
        if (!done) {
            EXPECT_EQ(CurSuit, kClubs) << "nothing decided: back on the suit that won";
        }
    }
}

// A heart plan with North void in hearts and South's A-K of trumps: North
// leads its second-lowest trump, keeping the lowest to ruff, while the
// opponents hold no more hearts than the side. With one heart more out the
// trump under partner's leads instead, the lowest.
TEST(TrumpPlanMiddleLeads, SecondLowestTrumpKeepsTheLowestForThePlan)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Want;
    } cases[] = {
        {"seven hearts opposite the void", "AK65.9876543.2.2", "S3"},
        {"six hearts: the opponents hold seven", "AK65.987654.32.2", "S2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLeadAfterAce("4s", 3, "Q432..JT987.J987", c.South, "...", 4, kClubs, false);
        PlanSuits[0] = kHearts;
        TTrumpPlanFacts f = TakeTrumpPlanFacts();
        bool done = false;
        TrumpPlanMiddleRules(done, f);
        EXPECT_EQ(NorthChoice(done), c.Want);
    }
}
