#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/lead_chains/declarer_plan_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// Spades are trumps; South declares and is on lead, North is the dummy; the
// opponents' hands are empty.
void Side(const char* south, const char* north)
{
    SouthLeadsAsDeclarer("4s", south, north);
    PlanSuits = {};
    PlanRecFlag = PlanActiveF = LdToPartnerF = false;
    LeadPlan = TLeadPlanRec{};
    FinesseSuit = 0;
}

} // namespace

TEST(DeclarerPlanFinders, EachFinderAndTheConditionThatStopsIt)
{
    struct Case {
        const char* Name;
        bool (*Find)();
        const char* South;
        const char* North;
        i32 Want;
    } cases[] = {
        {"A-Q-x-x opposite three low beside A-K-Q", FindAQTenaceSevenFitSuit, "32.AKQ.432.2", "54.54.AQ65.3", 3},
        {"an eight-card fit", FindAQTenaceSevenFitSuit, "32.AKQ.432.2", "54.54.AQ652.3", 0},
        {"no A-K-Q tripleton", FindAQTenaceSevenFitSuit, "32.AK5.432.2", "54.4.AQ65.3", 0},
        {"K-Q-x opposite J-10-x", FindFourTenPlusSuitAceOut, "32.KQ2.43.2", "54.JT3.65.3", 2},
        {"the last such suit", FindFourTenPlusSuitAceOut, "32.KQ2.KQ.2", "54.JT3.JT4.3", 3},
        {"only three high cards", FindFourTenPlusSuitAceOut, "32.KQ2.43.2", "54.J93.65.3", 0},
        {"A-10-x opposite J-x-x-x: trumps first", PlanFinesseSuitAceTenHigh, "32.AT2.43.2", "54.J654.65.3", 1},
        {"A-9-x", PlanFinesseSuitAceTenHigh, "32.A92.43.2", "54.J654.65.3", 0},
        {"A-K-x opposite Q-x", PlanShortAKQSuit, "32.AK2.43.2", "54.Q6.65.3", 2},
        {"a seven-card fit", PlanShortAKQSuit, "32.AK2.43.2", "54.Q654.65.3", 0},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North);
        ChosenSuit = 0;
        CurSuit = 4;
        EXPECT_EQ(c.Find() ? ChosenSuit : 0, c.Want) << c.Name;
        EXPECT_EQ(CurSuit, 4) << c.Name;
    }
}

TEST(DeclarerPlanFinders, PlansRecorded)
{
    Side("32.AKQ.432.2", "54.54.AQ65.3");
    ASSERT_TRUE(FindAQTenaceSevenFitSuit());
    EXPECT_TRUE(PlanRecFlag);
    EXPECT_EQ(PlanSuits[0], 2);  // the tripleton, from the finder beside it

    Side("32.AT2.43.2", "54.J654.65.3");
    ASSERT_TRUE(PlanFinesseSuitAceTenHigh());
    EXPECT_EQ(FinesseSuit, 2);
    EXPECT_EQ(PlanSuits[0], 2);
    EXPECT_EQ(LeadPlan.DeclSuit, 2);
    EXPECT_EQ(LeadPlan.DeclSeat, 1);
    EXPECT_TRUE(PlanActiveF && LdToPartnerF && LeadPlan.DeclMark);

    Side("32.AK2.43.2", "54.Q6.65.3");
    ASSERT_TRUE(PlanShortAKQSuit());
    EXPECT_EQ(PlanSuits[0], 2);
}
