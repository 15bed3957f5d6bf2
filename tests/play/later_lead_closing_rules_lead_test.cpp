// The later lead rules' closing rules, called directly after the entry
// values are taken as the cascade takes them. North declares spades and is
// on lead after winning every trick so far; South is the dummy.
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

TEST(LaterLeadClosingRules, AllTheTrumpHonoursLeadThePlanSuitLowOverAnEarlierChoice)
{
    // A grand slam, where one more trick for the opponents beats it; hearts
    // the plan suit, North's K-3-2 opposite partner's void.
    struct Case {
        const char* Name;
        const char* South;
        bool EarlierChoice;  // an earlier rule had chosen the club ace
        const char* Want;
    };
    const Case cases[] = {
        {"partner's third trump the nine, all five honours: the low heart", "JT98..K9876.K976", false, "H2"},
        {"the same over an earlier choice", "JT98..K9876.K976", true, "H2"},
        {"partner holds a heart: the earlier choice stands", "JT98.5.K9876.K97", true, "CA"},
        {"partner's third trump the eight: nothing", "JT87..K9876.K965", false, "none"},
        {"the ten with the opponents: nothing", "J987..K9876.K965", false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLeadAfterAce("7s", 2, "AKQ2.432.A32.432", c.South, "..QJ.QJT", 0, kClubs, false);
        ResetLeadChainDepth();
        PlanSuits[0] = kHearts;
        CurSuit = kHearts;
        TLaterLeadFacts f = LaterLeadEntryValues();
        bool done = c.EarlierChoice;
        if (c.EarlierChoice) {
            ChosenSuit = kClubs;
            ChosenCardIdx = 1;
        }
        EXPECT_EQ(LaterLeadClosingRules(done, f), LaterStep::Next);
        EXPECT_EQ(NorthChoice(done), c.Want);
    }
}
