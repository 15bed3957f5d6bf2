// The second half's rules under the hold plan and partner's trump cases,
// called directly with the entry facts the second half takes. South
// declares spades and is on lead; North is the dummy; the cards gone are
// East's.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"
#include "tests/support/second_half_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Plans = BlockPlans;

class HoldPlanRulesTest : public SecondHalfBlockTest {
protected:
    std::string BlockLead() { return LeadOf(HoldPlanPartnerTrumps); }
};

} // namespace

TEST_F(HoldPlanRulesTest, EachRuleOnItsHolding)
{
    const Plans hold{false, true, false, false};
    const Plans solidHold{false, true, true, false};
    struct Case {
        const char* Name;
        const char* Call;
        const char* South;
        const char* North;
        const char* Played;
        Plans P;
        const char* Expected;
    } cases[] = {
        // Solid trumps: the singleton partner cannot follow.
        {"solid trumps: the singleton heart", "4s", "AKQ2.5.A432.5432", "J543..K876.K876", "", solidHold, "H5"},
        {"no hold plan", "4s", "AKQ2.5.A432.5432", "J543..K876.K876", "", {false, false, true, false}, "none"},
        {"the singleton is the master", "4s", "AKQ2.A.5432.5432", "J543..K876.K876", "", solidHold, "S2"},
        // A-Q of seven trumps, six of them dealt to the leader: the ace.
        {"A-Q-x-x-x-x of seven trumps: the ace", "4s", "AQ5432.A2.A2.32", "6.K543.K543.K54", "", hold, "SA"},
        // Otherwise the low heart toward partner's entry, the trump finesse
        // to follow.
        {"A-Q-x-x-x of seven trumps: cross to partner", "4s", "AQ543.A2.A2.432", "62.K543.K54.K54", "", hold, "H2"},
        {"a trump gone: cross to partner", "4s", "AQ5432.A2.A2.32", "6.K543.K543.K54", "T", hold, "H2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead(c.Call, c.South, c.North, c.Played, c.P);
        EXPECT_EQ(BlockLead(), c.Expected);
    }
}

TEST_F(HoldPlanRulesTest, LowLevelPlanDropsTheHoldEvenWhenNothingIsLed)
{
    // Partner holds trumps and hearts only; the hearts carry no mark.
    SouthOnLead("3s", "A432.A2.5432.432", "765.76543..", "", {true, true, false, false});
    EXPECT_EQ(BlockLead(), "none");
    EXPECT_FALSE(PlanHoldF);
}

TEST_F(HoldPlanRulesTest, AceFirstRecordsTheTrumpPlan)
{
    SouthOnLead("4s", "AQ5432.A2.A2.32", "6.K543.K543.K54", "", {false, true, false, false});
    EXPECT_EQ(BlockLead(), "SA");
    EXPECT_EQ(LeadPlan.DeclSuit, kSpades);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
}
