// The later lead rules' trump plans and plan fallbacks, called directly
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

// North on lead with hearts the plan suit and CurSuit; East holds the ace
// of spades, and the opponents have played `heartsGone` hearts North and
// South do not hold.
Outcome RunTrumpPlanGroup(const char* contract, const char* north, const char* south, i32 heartsGone)
{
    NorthToLeadAfterAce(contract, 4, north, south, "A6..AQJ.KJT", 0, kClubs, false);
    ResetLeadChainDepth();
    LeadRuleLatch = false;
    WinnerMemo = TWinnerMemoRec{};
    SuitMemo = 0;
    for (i32 r = kAce, k = 0; r >= kTwo && k < heartsGone; --r) {
        bool ours = false;
        for (i32 seat : {kNorth, kSouth})
            for (i32 j = 1; j <= 13; ++j) ours = ours || Hands[seat][kHearts][j].Rank == r;
        if (ours) continue;
        PlayedCards[kHearts][++k] = TCardRec{r, kHearts};
        PlayedCards[kHearts][k].Seat = kEast;
    }
    PlanSuits[0] = kHearts;
    CurSuit = kHearts;
    TLaterLeadFacts f = LaterLeadEntryValues();
    bool done = false;
    const LaterStep step = LaterTrumpSuitPlansAndFallbacks(done, f);
    return {NorthChoice(done), step};
}

} // namespace

TEST(LaterTrumpSuitPlans, AGameWithTheTopTrumpOutTurnsThePlanToTrumpsElseThePlanSuitsTop)
{
    // Eight trumps missing the ace; North's hearts K-3-2, partner's two.
    const char* north = "KQJ2.K32.5432.54";
    const char* south = "T987.54.K9876.K9";
    struct Case {
        const char* Name;
        const char* Contract;
        const char* North;
        i32 HeartsGone;
        LaterStep Step;
        i32 PlanAfter;
        const char* Card;
    };
    const Case cases[] = {
        {"seven hearts gone in a game: trumps become the plan, the cascade runs again", "4s", north, 7,
         LaterStep::ToClosing, kSpades, nullptr},
        {"six hearts gone: the plan suit's top card", "4s", north, 6, LaterStep::Next, kHearts, "HK"},
        {"a part score: the plan suit's top card", "2s", north, 7, LaterStep::Next, kHearts, "HK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Outcome o = RunTrumpPlanGroup(c.Contract, c.North, south, c.HeartsGone);
        EXPECT_EQ(o.Step, c.Step);
        EXPECT_EQ(PlanSuits[0], c.PlanAfter);
        if (c.Card) {
            EXPECT_EQ(o.Card, c.Card);
        }
    }
}
