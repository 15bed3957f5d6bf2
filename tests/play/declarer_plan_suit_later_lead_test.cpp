// The declaring side's planned-suit rules, second group, called directly
// after the entry values are taken as the routine takes them. North
// declares spades and is on lead after the ace of hearts, the plan suit,
// won the last trick; South is the dummy.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/play_state.h"
#include "play/predicates/lead_chain_depth.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/decl_plan_suit_frame.h"
#include "play/suit_leads/entries.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* North;
    const char* South;
    i32 TrumpsGone;  // the opponents' highest trumps already played
    void (*Adjust)();
    const char* Want;  // North's card, "none" when nothing was decided
    bool PlanKept;     // the declaring plan still names hearts afterwards
};

// More hearts played after the ace, by rank, each by West.
void PlayMoreHearts(std::initializer_list<i32> ranks)
{
    i32 k = 1;
    for (i32 r : ranks) {
        PlayedCards[kHearts][++k] = TCardRec{r, kHearts};
        PlayedCards[kHearts][k].Seat = kWest;
    }
}

void TrumpsMarkedLong() { LongSuitMarksNS.Suits[kSpades].Marked = true; }

void RunRows(std::initializer_list<Row> rows)
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        NorthToLeadAfterAce("4s", 2, r.North, r.South, "...", r.TrumpsGone, kHearts, true);
        LeadPlan.DeclSeat = kNorth;
        LeadPlan.DeclSuit = kHearts;
        LeadPlan.DeclMark = false;
        ResetLeadChainDepth();
        if (r.Adjust) r.Adjust();
        TDeclPlanFacts f = DeclPlanEntryValues();
        bool done = false;
        DeclPlanSuitLaterRules(done, f);
        EXPECT_EQ(NorthChoice(done), r.Want);
        EXPECT_EQ(LeadPlan.DeclSuit == kHearts, r.PlanKept);
    }
}

} // namespace

TEST(DeclarerPlanSuitLaterLeads, MasterOfThePlanSuitAfterItsTrick)
{
    const char* north = "AQ32.KQ2.432.432";
    RunRows({
        {"partner's singleton heart and trumps, North's master: the top heart", north, "J54.5.87654.8765", 0,
         TrumpsMarkedLong, "HK", true},
        // Without the long-suit mark no rule holds; the side's master keeps the plan.
        {"trumps not the side's marked suit: nothing, plan kept", north, "J54.5.87654.8765", 0, nullptr, "none", true},
    });
}

TEST(DeclarerPlanSuitLaterLeads, ExhaustedPlanSuitIsDroppedUndecided)
{
    const char* north = "AQ32.K32.432.432";
    const char* south = "J54.54.8765.8765";
    auto eightGone = [] {
        TrumpsMarkedLong();
        PlayMoreHearts({kQueen, kJack, kTen, kNine, kEight, kSeven, kSix});
    };
    RunRows({
        {"eight hearts gone with trumps out: nothing led, plan dropped", north, south, 0, eightGone, "none", false},
        // Partner's plan: neither the drop nor the run holds, and the side's
        // master keeps the plan at the end.
        {"the declaring plan is partner's: nothing, plan kept", north, south, 0,
         [] {
             PlayMoreHearts({kQueen, kJack, kTen, kNine, kEight, kSeven, kSix});
             TrumpsMarkedLong();
             LeadPlan.DeclSeat = kSouth;
         },
         "none", true},
    });
}

TEST(DeclarerPlanSuitLaterLeads, ContinueThePlanSuitAfterItsTrick)
{
    RunRows({
        {"partner's two hearts: the low-or-top heart, plan dropped", "AQ32.K32.432.432", "J54.54.8765.8765", 0,
         TrumpsMarkedLong, "H2", false},
        {"five cards played by North: not this rule, the master keeps the plan", "AQ32.K32.432.432",
         "J54.54.8765.8765", 0,
         [] {
             TrumpsMarkedLong();
             CardsPlayedBy(kNorth) = 5;
         },
         "none", true},
    });
}

TEST(DeclarerPlanSuitLaterLeads, PlanDroppedAtTheEndWithoutTheMaster)
{
    RunRows({
        {"the opponents hold the heart king: nothing, plan dropped", "AQ32.J32.432.432", "J54.54.8765.8765", 0,
         nullptr, "none", false},
    });
}

TEST(DeclarerPlanSuitLaterLeads, TopOfThePlanSuitForPartnerToRuff)
{
    // North has played five cards, so the run of the suit no longer holds.
    const char* north = "AQ32.J32.432.432";
    auto late = [] {
        TrumpsMarkedLong();
        CardsPlayedBy(kNorth) = 5;
    };
    RunRows({
        {"partner void in hearts with trumps: the top heart, plan dropped", north, "J54..87654.87654", 0, late, "HJ",
         false},
        {"an opponent has shown out of hearts: nothing, plan dropped at the end", north, "J54..87654.87654", 0,
         [] {
             TrumpsMarkedLong();
             CardsPlayedBy(kNorth) = 5;
             ShowedOutOf(kEast, kHearts) = true;
         },
         "none", false},
    });
}
