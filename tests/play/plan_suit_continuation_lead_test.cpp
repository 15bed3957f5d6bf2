#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/lead_chains/declarer_lead_cascade.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/lead_cascade_fixture.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// North declares and leads after `tricks` tricks (the last one led with the
// ace of diamonds); South is the dummy; hearts are the side's plan suit.
void NorthWithHeartPlan(const char* contract, i32 tricks, const char* north, const char* south)
{
    NorthToLeadAfterAce(contract, tricks, north, south, "...", 0, kDiamonds, false);
    PlanSuits[0] = kHearts;
}

struct Outcome {
    std::string Card;
    CascadeStep Step;
};

Outcome RunBlock()
{
    TLeadFacts f = CascadeFacts();
    bool done = false;
    const CascadeStep step = PlanSuitContinuation(done, f);
    return {NorthChoice(done), step};
}

} // namespace

// At the five-level the leader goes on with its own plan suit from the top
// while its second card is the jack or better and nothing that high has
// gone; a master elsewhere or a lower contract stops it, and the later lead
// rules then lead the plan suit low (the two-card rules) without marking
// the plan led.
TEST(PlanSuitContinuation, OwnPlanSuitContinuedAtTheFiveLevel)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* North;
        i32 PlayedHeart;  // a heart gone, 0 for none
        const char* Want;
        bool PlanLed;  // this rule led the plan suit
    } cases[] = {
        {"K-J-x, nothing high gone", "5s", "932.KJ2.32.32", 0, "HK", true},
        {"four-level: the plan block finds nothing", "4s", "932.KJ2.32.32", 0, "H2", false},
        {"a master club with the leader", "5s", "932.KJ2.A2.32", 0, "H2", false},
        {"the second card the ten", "5s", "932.KT2.32.32", 0, "H2", false},
        {"the queen gone", "5s", "932.KJ2.32.32", kQueen, "H2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthWithHeartPlan(c.Contract, 1, c.North, "AKT54..5432.5432");
        PlanActiveF = true;
        LeadPlan.DeclSeat = kNorth;
        LeadPlan.DeclSuit = kHearts;
        if (c.PlayedHeart != 0) {
            PlayedCards[kHearts][1] = TCardRec{c.PlayedHeart, kHearts};
            PlayedCards[kHearts][1].Seat = kEast;
        }
        const Outcome o = RunBlock();
        EXPECT_EQ(o.Card, c.Want);
        EXPECT_EQ(PlanLeadF, c.PlanLed);
    }
}

// The king finesse toward partner's A-Q is taken with the card the finder
// chose: the top card, or the lowest when the leader's card touches
// partner's queen. With a short holding and a long solid fit the leader
// first hands the lead to the trump rules on a ruffing plan instead, and
// the later lead rules lead the top trump.
TEST(PlanSuitContinuation, KingFinesseTakenOrTrumpsFirst)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Want;
        bool TrumpPlan;
    } cases[] = {
        {"x-x-x toward A-Q: the top card", "932.K32.432.32", "AKT54..AQ5.5432", "C4", false},
        {"J-x-x toward A-Q: the low card", "932.K32.J32.32", "AKT54..AQ5.5432", "C2", false},
        {"J-x toward A-Q-10-9-x, five trump honours: trumps first", "QJ2.K32.J2.432", "AKT54..AQT95.5",
         "SQ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthWithHeartPlan("4s", 1, c.North, c.South);
        const Outcome o = RunBlock();
        EXPECT_EQ(o.Card, c.Want);
        EXPECT_EQ(PlanSuits[0] == kSpades && RuffPlanF && PlanHoldF, c.TrumpPlan);
    }
}

// The plan block's first rule: a 3-3 side suit with a top winner becomes
// the plan, led from the ace or low toward partner's winner; the plan is
// recorded. When no rule of the block holds, the later lead rules run (and
// lead the heart plan low, or hand a plan suit partner holds without its
// master to the trump-drawing chain) and a plan held afterwards sends the
// lead to the closing rules.
TEST(PlanSuitContinuation, ThreeThreeSuitBecomesThePlan)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool HoldPlan;
        const char* Want;
        i32 Plan;
        CascadeStep Step;
    } cases[] = {
        {"A-x-x-x opposite x-x-x: the ace", "AKQ2.K32.A432.2", "JT54..765.5432", false, "CA", kClubs, CascadeStep::Next},
        {"K-x-x-x opposite A-x-x: low", "AKQ2.K32.K432.2", "JT54..A65.5432", false, "C2", kClubs, CascadeStep::Next},
        {"nine trumps", "AKQ2.K32.A432.2", "JT543..765.432", false, "H2", kHearts, CascadeStep::Next},
        {"partner holds the plan suit", "AKQ2.K32.A432.2", "JT54.5.765.432", false, "SA", kSpades,
         CascadeStep::ToClosing},
        {"the plan held: to the closing rules", "AKQ2.K32.A432.2", "JT54..765.5432", true, "H2", kHearts,
         CascadeStep::ToClosing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthWithHeartPlan("4s", 1, c.North, c.South);
        PlanHoldF = c.HoldPlan;
        const Outcome o = RunBlock();
        EXPECT_EQ(o.Card, c.Want);
        EXPECT_EQ(PlanSuits[0], c.Plan);
        EXPECT_EQ(o.Step, c.Step);
        if (c.Plan == kClubs) {
            EXPECT_TRUE(PlanActiveF);
            EXPECT_EQ(LeadPlan.DeclSuit, kClubs);
        }
    }
}
