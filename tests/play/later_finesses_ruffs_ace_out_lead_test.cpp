// The later lead rules' finesses, ruffs and suits missing the ace, called
// directly after the entry values are taken as the cascade takes them.
// North declares spades and is on lead after winning every trick so far;
// South is the dummy.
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

// North on lead in `contract` with hearts the plan suit and CurSuit; the
// opponents have played the top `heartsGone` hearts North does not hold
// and their `trumpsGone` highest trumps.
Outcome RunAceOutGroup(const char* contract, const char* north, const char* south, i32 heartsGone, i32 trumpsGone,
                       void (*adjust)())
{
    NorthToLeadAfterAce(contract, 4, north, south, "..AQJ.KJT", trumpsGone, kClubs, false);
    ResetLeadChainDepth();
    for (i32 r = kKing, k = 0; r >= kTwo && k < heartsGone; --r) {
        if (r == Hands[kNorth][kHearts][1].Rank || r == Hands[kNorth][kHearts][2].Rank) continue;
        PlayedCards[kHearts][++k] = TCardRec{r, kHearts};
        PlayedCards[kHearts][k].Seat = kEast;
    }
    PlanSuits[0] = kHearts;
    CurSuit = kHearts;
    if (adjust) adjust();
    TLaterLeadFacts f = LaterLeadEntryValues();
    bool done = false;
    const LaterStep step = LaterFinessesRuffsAceOut(done, f);
    return {NorthChoice(done), step};
}

} // namespace

TEST(LaterFinessesRuffsAceOut, APlanSuitDownToItsMasterEndsThePlanOrTheBranch)
{
    // Eight trumps between the hands, the opponents' trumps all out;
    // partner void in hearts.
    const char* south = "JT98..K9876.K976";
    struct Case {
        const char* Name;
        const char* North;
        i32 HeartsGone;
        i32 TrumpsGone;
        LaterStep Step;
        i32 PlanAfter;
    };
    const Case cases[] = {
        {"the master singleton left: the plan ends and so does the routine", "AKQ2.A.5432.5432", 8, 0, LaterStep::EndNow,
         0},
        {"the master with a small one: the branch stops, the closing rules follow", "AKQ2.A2.543.5432", 8, 0,
         LaterStep::ToClosing, kHearts},
        {"seven hearts gone: neither", "AKQ2.A2.543.5432", 7, 0, LaterStep::Next, kHearts},
        {"the master singleton with trumps drawn: neither", "AKQ2.A.5432.5432", 8, 5, LaterStep::Next, kHearts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Outcome o = RunAceOutGroup("4s", c.North, south, c.HeartsGone, c.TrumpsGone, nullptr);
        EXPECT_EQ(o.Step, c.Step);
        EXPECT_EQ(PlanSuits[0], c.PlanAfter);
        EXPECT_EQ(o.Card, "none");
    }
}

TEST(LaterFinessesRuffsAceOut, SlamPlanTowardPartnersVoidTurnsToTrumpsFromADoubleton)
{
    // Six spades on North's marked heart plan; partner void in hearts with
    // trumps; no heart played yet.
    const char* south = "JT98..K9876.K976";
    const auto markedPlan = [] {
        LeadPlan.DeclSeat = kNorth;
        LeadPlan.DeclSuit = kHearts;
        LeadPlan.DeclMark = true;
        PlanActiveF = true;
    };
    struct Case {
        const char* Name;
        const char* Contract;
        const char* North;
        const char* Card;
        i32 PlanAfter;
        bool ActiveAfter;
        bool HeldAfter;
    };
    const Case cases[] = {
        {"three hearts: a heart, the plan goes on", "6s", "AKQ2.K32.5432.54", "H2", kHearts, true, false},
        {"a doubleton: a heart, then trumps become the plan, held", "6s", "AKQ2.K2.5432.543", "H2", kSpades, false,
         true},
        {"a game: not this rule", "4s", "AKQ2.K32.5432.54", "none", kHearts, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Outcome o = RunAceOutGroup(c.Contract, c.North, south, 0, 0, markedPlan);
        EXPECT_EQ(o.Card, c.Card);
        EXPECT_EQ(PlanSuits[0], c.PlanAfter);
        EXPECT_EQ(PlanActiveF, c.ActiveAfter);
        EXPECT_EQ(PlanHoldF, c.HeldAfter);
    }
}
