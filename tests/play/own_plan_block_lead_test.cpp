#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/lead_chains/declarer_lead_cascade.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "tests/support/lead_cascade_fixture.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// North declares spades and leads after the first trick, which it led with
// the ace of hearts (counted among the played cards when `aceGone`).
std::string OwnPlanLead(const char* north, const char* south, i32 trumpsGone, bool aceGone, bool heartPlan)
{
    NorthToLeadAfterAce("4s", 1, north, south, "...", trumpsGone, kHearts, aceGone);
    if (heartPlan) SetDeclarerLeadPlan(kNorth, kHearts, false);
    TLeadFacts f = CascadeFacts();
    bool done = false;
    EXPECT_EQ(OwnPlanBlock(done, f), CascadeStep::Next);
    return NorthChoice(done);
}

} // namespace

// Trumps drawn, partner void in the suit led and holding a trump: the
// leader's Q-J after the ace has gone is cashed for partner to ruff.
TEST(OwnPlanBlock, CashSuitWhoseTopHasFallenForPartnersRuff)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool AceGone;
        const char* Want;
    } cases[] = {
        {"Q-J-x-x after the ace", "2.QJ32.32.32", "A..5432.5432", true, "HQ"},
        {"Q-10-x-x after the ace", "2.QT32.32.32", "A..5432.5432", true, "none"},
        {"nothing high gone", "2.QJ32.32.32", "A..5432.5432", false, "none"},
        {"partner holds a heart", "2.QJ32.32.32", "A.4.5432.543", true, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(OwnPlanLead(c.North, c.South, 11, c.AceGone, false), c.Want);
    }
}

// The leader's recorded plan in its ten-high suit: the second card, while
// partner holds nothing as high and the suit is far from played out.
TEST(OwnPlanBlock, RecordedPlanLeadsTheSecondCardFromTenHighLength)
{
    struct Case {
        const char* Name;
        const char* South;
        bool Plan;
        const char* Want;
    } cases[] = {
        {"10-9-8-7 opposite x-x-x", "J543.654.54.54", true, "H9"},
        {"partner's jack", "J543.J54.54.54", true, "none"},
        {"no recorded plan", "J543.654.54.54", false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(OwnPlanLead("AKQ2.T987.32.32", c.South, 0, false, c.Plan), c.Want);
    }
}

// Nine trumps with the ace, king and queen all out, below game: the plan is
// held on trumps and the later lead rules take the lead.
TEST(OwnPlanBlock, TrumpPlanHeldWhileTheTopTrumpsAreOut)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* South;
        bool Held;
    } cases[] = {
        {"part score, A-K-Q out", "2s", "98765.5.5.5", true},
        {"game", "4s", "98765.5.5.5", false},
        {"partner's ace", "2s", "A8765.5.5.5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLeadAfterAce(c.Contract, 1, "JT32.K32.K32.K2", c.South, "...", 0, kDiamonds, false);
        TLeadFacts f = CascadeFacts();
        bool done = false;
        EXPECT_EQ(TopTrumpsOutPlans(done, f), CascadeStep::Next);
        EXPECT_EQ(PlanHoldF, c.Held);
        EXPECT_EQ(PlanSuits[0], c.Held ? kSpades : 0);
    }
}
