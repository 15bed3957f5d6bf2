// The plan-suit branch's decision tree on the plan suit's honours, called
// directly as the cascade reaches it: the entry values taken, the plan suit
// the working suit and the chosen one. North declares and is on lead after
// winning every trick so far; South is the dummy.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/play_state.h"
#include "play/predicates/lead_chain_depth.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/later_lead_frame.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_checks.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct TreeRow {
    const char* Name;
    const char* Contract;
    const char* North;
    const char* South;
    i32 PlanSuit;
    std::initializer_list<i32> OppsPlayedInPlan;  // ranks the opponents have played there, high first
    void (*Adjust)();
    const char* Want;
};

void Position(const TreeRow& r)
{
    // The last trick: North's ace of diamonds; the opponents' trumps all out.
    NorthToLeadAfterAce(r.Contract, 3, r.North, r.South, "...", 0, 4, false);
    WinnerMemo = TWinnerMemoRec{};
    DrawTrumpCalls = 0;
    SkipLongFitF = false;
    ResetLeadChainDepth();
    const i32 p = r.PlanSuit;
    PlanSuits[0] = p;
    i32 k = 1;
    for (i32 rank : r.OppsPlayedInPlan) {
        PlayedCards[p][k] = TCardRec{rank, p};
        PlayedCards[p][k++].Seat = kEast;
    }
    if (r.Adjust) r.Adjust();
}

struct Outcome {
    std::string Card;
    LaterStep Step;
};

Outcome RunTree(const TreeRow& r)
{
    Position(r);
    TLaterLeadFacts f = LaterLeadEntryValues();
    // The plan-suit checks leave the plan suit as the working and the chosen suit.
    CurSuit = ChosenSuit = r.PlanSuit;
    bool done = false;
    const LaterStep step = LaterPlanSuitHonourTree(done, f);
    return {NorthChoice(done), step};
}

template <std::size_t N>
void RunRows(const TreeRow (&rows)[N])
{
    for (const TreeRow& r : rows) {
        SCOPED_TRACE(r.Name);
        const Outcome o = RunTree(r);
        EXPECT_EQ(o.Card, r.Want);
        EXPECT_EQ(o.Step, LaterStep::Next);
    }
}

} // namespace

TEST(LaterPlanSuitHonourTree, HonourLeadsByTheTwoHoldings)
{
    const TreeRow rows[] = {
        {"king doubleton opposite A-Q-10-x: the king", "4s", "AK32.K2.432.32", "QJ54.AQT4.54.54", 2, {}, nullptr, "HK"},
        {"the master with nine hearts and four gone: the ace", "4s", "AK32.A432.32.2", "QJ54.K7654.54.4", 2,
         {kQueen, kJack, kTen, kNine}, nullptr, "HA"},
        {"the jack under partner's queen-third: the jack", "4s", "AK32.J32.432.32", "QJ54.AKQ54.54.54", 2, {}, nullptr,
         "HJ"},
        {"the king toward partner's shorter jack-high honours: low", "4s", "AK32.K5432.2.32", "QJ54.J76.54.54", 2, {},
         nullptr, "H2"},
    };
    RunRows(rows);
}

TEST(LaterPlanSuitHonourTree, HonourBranchesNeedTheirHoldings)
{
    // Each position breaks one holding its branch reads: the card the branch
    // would lead is not chosen.
    const TreeRow rows[] = {
        {"king-ten doubleton: not the doubleton honour", "4s", "AK32.KT.432.32", "QJ54.AQ94.54.54", 2, {}, nullptr, "HK"},
        {"partner's second card the nine: not the doubleton honour", "4s", "AK32.K2.432.32", "QJ54.A984.54.54", 2, {},
         nullptr, "HK"},
        {"three hearts gone: not the master", "4s", "AK32.A432.32.2", "QJ54.K7654.54.4", 2, {kQueen, kJack, kTen},
         nullptr, "HA"},
    };
    for (const TreeRow& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_NE(RunTree(r).Card, r.Want);
    }
}

TEST(LaterPlanSuitHonourTree, PartnersMasterElsewhereDropsThePlan)
{
    // North's K-x-x opposite partner's jack, the ace gone and the queen out;
    // partner holds the master of diamonds.
    const TreeRow outRight = {"", "4s", "AK32.K32.32.32", "QJ54.J54.54.A4", 2, {kAce},
                              [] { ShowedOutOf(kWest, 2) = true; }, ""};
    Position(outRight);
    TLaterLeadFacts f = LaterLeadEntryValues();
    CurSuit = ChosenSuit = 2;
    bool done = false;
    // The right-hand opponent has shown out of hearts: the plan goes and the
    // cascade ends with nothing chosen.
    EXPECT_EQ(LaterPlanSuitHonourTree(done, f), LaterStep::EndNow);
    EXPECT_FALSE(done);
    EXPECT_EQ(PlanSuits[0], 0);

    // Both opponents still follow: low to partner's diamond master, the
    // plan suit dropped.
    const TreeRow follow = {"", "4s", "AK32.K32.32.32", "QJ54.J54.54.A4", 2, {kAce}, nullptr, ""};
    Position(follow);
    f = LaterLeadEntryValues();
    CurSuit = ChosenSuit = 2;
    done = false;
    EXPECT_EQ(LaterPlanSuitHonourTree(done, f), LaterStep::Next);
    EXPECT_EQ(NorthChoice(done), "D2");
    EXPECT_EQ(PlanSuits[0], 0);

    // The queen gone too: the branch is not taken and the plan stays.
    const TreeRow queenGone = {"", "4s", "AK32.K32.32.32", "QJ54.J54.54.A4", 2, {kAce, kQueen}, nullptr, ""};
    Position(queenGone);
    f = LaterLeadEntryValues();
    CurSuit = ChosenSuit = 2;
    done = false;
    LaterPlanSuitHonourTree(done, f);
    EXPECT_EQ(PlanSuits[0], 2);
}

TEST(LaterPlanSuitHonourTree, LoneTopThenTrumpsBecomeARuffingPlan)
{
    // Ten trumps without the ace: West holds the ace alone and East has
    // shown out; both hands are void in clubs. North leads its lone ace of
    // hearts, the plan suit it marked for itself, and trumps become the
    // plan with a ruffing plan.
    struct RuffRow {
        const char* Name;
        bool EastShowedOut;
        const char* North;
        i32 WantPlan;
    };
    const RuffRow rows[] = {
        {"the lone ace of the plan suit, then trumps the ruffing plan", true, "KJ32.A..65432", 1},
        {"the left-hand opponent may hold a trump: the plan stays", false, "KJ32.A..65432", 2},
        {"two hearts in North's hand: the plan stays", true, "KJ32.A3..6543", 2},
    };
    for (const RuffRow& rr : rows) {
        SCOPED_TRACE(rr.Name);
        const TreeRow r = {"", "4s", rr.North, "QT9876.5..KQ", 2, {}, nullptr, ""};
        Position(r);
        PutHandInPlay(kWest, "A.KQJ.AKQ.");
        PlayedCards[1][1] = TCardRec{kFive, 1};
        PlayedCards[1][2] = TCardRec{kFour, 1};
        ShowedOutOf(kEast, 1) = rr.EastShowedOut;
        LeadPlan.DeclSeat = kNorth;
        LeadPlan.DeclSuit = 2;
        FinesseSuit = 2;
        TLaterLeadFacts f = LaterLeadEntryValues();
        CurSuit = ChosenSuit = 2;
        bool done = false;
        LaterPlanSuitHonourTree(done, f);
        EXPECT_EQ(PlanSuits[0], rr.WantPlan);
        if (rr.WantPlan == 1) {
            EXPECT_EQ(NorthChoice(done), "HA");
            EXPECT_TRUE(RuffPlanF);
            EXPECT_TRUE(PlanHoldF);
            EXPECT_EQ(RuffPlanSuit, 1);
            EXPECT_EQ(FinesseSuit, 0);
            EXPECT_EQ(LeadPlan.DeclSuit, 0);
        } else {
            EXPECT_FALSE(RuffPlanF);
        }
    }
}
