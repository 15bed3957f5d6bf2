// The later lead rules' cashing and entries group, called directly after
// the entry values are taken as the cascade takes them: cashing once the
// plan suit has gone, the trump finesse, the low lead toward partner's
// entry and the hand-over to the two-card plan-suit rules; and the search
// for a live suit both partners are void in. North declares and is on
// lead after winning every trick so far; South is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/both_void_live_suit.h"
#include "play/predicates/lead_chain_depth.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/later_lead_frame.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_checks.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Contract;
    i32 Tricks;
    const char* North;
    const char* South;
    const char* East;
    i32 TrumpsGone;  // the opponents' highest trumps already played
    i32 LedSuit;     // the suit of the ace North led to the last trick
    i32 Plan;        // the declaring side's plan suit
    void (*Adjust)();
    const char* Want;
};

struct Outcome {
    std::string Card;
    LaterStep Step = LaterStep::Next;
    bool TwoCardRules = false;
};

Outcome RunGroup(const Row& r)
{
    NorthToLeadAfterAce(r.Contract, r.Tricks, r.North, r.South, r.East, r.TrumpsGone, r.LedSuit, true);
    WinnerMemo = TWinnerMemoRec{};
    ResetLeadChainDepth();
    PlanSuits[0] = r.Plan;
    if (r.Adjust) r.Adjust();
    TLaterLeadFacts f = LaterLeadEntryValues();
    CurSuit = f.SavedCurSuit;
    bool done = false;
    Outcome o;
    o.Step = LaterPlanCashAndEntries(done, f);
    o.Card = NorthChoice(done);
    o.TwoCardRules = f.TwoCardPlanRules;
    return o;
}

template <std::size_t N>
void RunRows(const Row (&rows)[N])
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(RunGroup(r).Card, r.Want);
    }
}

} // namespace

TEST(LaterPlanCashAndEntries, CashesOnceThePlanSuitHasGone)
{
    // The plan suit cleared; North's spades, South void there, are the one
    // master suit, the three others without a master.
    const char* east = ".AKQ.AKJ.AKQ";
    const char* north = "AK2.32.32.5432";
    const char* south = ".5432.54.876";
    const Row rows[] = {
        {"notrump: the top of the master suit", "3n", 4, north, south, east, 0, 4, 0, nullptr, "SA"},
        {"trumps still out in a suit contract: not cashed here", "4h", 4, north, south, east, 0, 4, 0, nullptr, "none"},
        {"the plan suit still held: not cashed here", "3n", 4, north, south, east, 0, 4, 3, nullptr, "none"},
    };
    RunRows(rows);
}

TEST(LaterPlanCashAndEntries, TrumpFinesseWithPartnerVoidInThePlanSuit)
{
    // Clubs the plan suit and the suit in hand, South void there; the
    // side has marked North to win a trump trick.
    const auto memo = [] { WinnerMemo = TWinnerMemoRec{kNorth, 1, false}; };
    const char* east = "AK9.AKQ.KJT9.AKQ";
    const Row rows[] = {
        {"the queen-jack of trumps: the top trump", "4s", 1, "QJ32.432.Q32.432", "87654.765..8765", east, 0, 3, 3, memo,
         "SQ"},
        {"trumps below the jack: the lowest", "4s", 1, "T832.432.Q32.432", "87654.765..8765", east, 0, 3, 3, memo, "S2"},
        {"partner holds the plan suit: no finesse", "4s", 1, "QJ32.432.Q32.432", "87654.765.5.876", east, 0, 3, 3, memo,
         "none"},
    };
    RunRows(rows);
    RunGroup(rows[0]);
    EXPECT_EQ(FinesseSuit, 1);
}

TEST(LaterPlanCashAndEntries, LowTowardPartnersEntryLateInThePlay)
{
    // Notrump after nine tricks, South void in the plan suit (clubs) and
    // holding the master heart.
    const char* east = ".KQ.AKJ.QJ";
    const Row rows[] = {
        {"after the ninth trick: low toward the ace of hearts", "3n", 9, ".2.Q32.", ".A3..K2", east, 0, 4, 3, nullptr,
         "H2"},
        {"after the eighth trick: not yet", "3n", 8, ".2.Q32.", ".A3..K2", east, 0, 4, 3, nullptr, "none"},
    };
    RunRows(rows);
    RunGroup(rows[0]);
    EXPECT_EQ(PlanSuits[0], 0) << "the plan is dropped";
}

TEST(LaterPlanCashAndEntries, TwoCardsOppositePartnersHandOverToTheTwoCardRules)
{
    // North holds two clubs and South holds clubs too, in notrump at the
    // Advanced level: nothing decided here, the two-card rules follow.
    const Row base{"two clubs opposite partner's", "3n", 4, "32.32.Q3.65432", "54.54.J54.876", ".AKQ.AJ.AKQ", 0, 4, 3,
                   nullptr, "none"};
    const Outcome o = RunGroup(base);
    EXPECT_EQ(o.Card, "none");
    EXPECT_TRUE(o.TwoCardRules);

    Row single = base;
    single.North = "32.32.3.765432";
    EXPECT_FALSE(RunGroup(single).TwoCardRules) << "one club: not the two-card rules";
    Row onDefence = base;
    onDefence.Adjust = [] { Prefs.Advanced = 0; };
    EXPECT_FALSE(RunGroup(onDefence).TwoCardRules) << "below the Advanced level: not the two-card rules";
}

TEST(BothVoidLiveSuit, ASuitNeitherPartnerHoldsWithTheMasterOut)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 Plan;
        bool Want;
    };
    const Case cases[] = {
        {"both void in diamonds", "AK2.32.32.", "543.54.54.", 0, true},
        {"diamonds the plan suit: not counted", "AK2.32.32.", "543.54.54.", 4, false},
        {"partner holds a diamond", "AK2.32.32.", "543.54.54.2", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLeadAfterAce("3n", 4, c.North, c.South, ".AKQ.AKQ.AKQJ", 0, 1, true);
        PlanSuits[0] = c.Plan;
        CurSuit = 2;
        EXPECT_EQ(BothVoidLiveSuit(), c.Want);
        EXPECT_EQ(CurSuit, 2);
    }
}
