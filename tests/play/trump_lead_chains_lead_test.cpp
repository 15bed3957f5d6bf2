// The trump-lead chains while the opponents hold trumps: which trump the
// declaring side leads, the leads with the long fit suit passed over, the
// singleton and ruffing leads, and their two suit finders. North declares
// spades and is on lead after winning every trick so far; South is the
// dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/lead_chain_depth.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/entries.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_checks.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    i32 Tricks;
    const char* North;
    const char* South;
    i32 TrumpsGone;  // the opponents' highest trumps already played
    void (*Adjust)();
    const char* Want;
};

void Position(const Row& r, i32 ledSuit = 2)
{
    NorthToLeadAfterAce("4s", r.Tricks, r.North, r.South, "JT.KQJ.KQJ.KQJ", r.TrumpsGone, ledSuit, true);
    ResetLeadChainDepth();
    SkipLongFitF = false;
    LongFitSuit = 0;
    if (r.Adjust) r.Adjust();
}

template <std::size_t N, typename F>
void RunRows(const Row (&rows)[N], F chain)
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Position(r);
        bool done = false;
        chain(done);
        EXPECT_EQ(NorthChoice(done), r.Want);
    }
}

// The leads while the opponents hold trumps, after a diamond trick.
template <std::size_t N>
void RunOutstandingRows(const Row (&rows)[N])
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Position(r, 4);
        bool done = false;
        OutstandingTrumpsLeadRules(done);
        EXPECT_EQ(NorthChoice(done), r.Want);
    }
}

void HeartPlanMarked()
{
    LeadPlan.DeclSeat = kNorth;
    LeadPlan.DeclSuit = 2;
    LeadPlan.DeclMark = true;
}

} // namespace

TEST(ChooseTrumpLeadCard, ByTheHandsTrumpLengthsAndThePlan)
{
    const Row rows[] = {
        {"declarer longer with the side's tops winners: low or top", 2, "AJ432.32.32.432", "K65.54.54.5432", 0, nullptr, "S2"},
        {"dummy longer: the top trump", 2, "A2.432.432.5432", "KQ6543.5.5.5432", 0, nullptr, "SA"},
        {"dummy shorter with the ace: low or top", 2, "KQ432.32.32.432", "A65.54.54.5432", 0, nullptr, "S2"},
        {"the marked plan suit of the leader: its lowest card", 2, "KJ432.A32.32.43", "765.54.54.5432", 0,
         HeartPlanMarked, "H2"},
        {"nothing else: the top trump", 2, "KJ432.A32.32.43", "765.54.54.5432", 0, nullptr, "SK"},
    };
    RunRows(rows, ChooseTrumpLeadCard);
}

TEST(ChooseTrumpLeadCard, ClearsTheDecisionWithoutATrump)
{
    Position({"", 2, ".A5432.5432.5432", "765.54..5432", 0, nullptr, ""});
    bool done = true;
    ChooseTrumpLeadCard(done);
    EXPECT_FALSE(done);
    EXPECT_EQ(CurSuit, 3);  // partner's first void suit
}

TEST(OutstandingTrumpsLeads, LongFitPassedOverWithTrumpsOut)
{
    const auto skip = [] { SkipLongFitF = true; };
    const Row rows[] = {
        {"declarer's ace over partner's queen: toward partner's entry", 2, "A5432.32.32.432", "Q76.AK4.54.5432", 0, skip,
         "H2"},
        {"no entry with partner: the trump lead", 2, "A5432.32.32.432", "Q76.54.54.5432", 0, skip, "SA"},
        {"the long fit suit not passed over: nothing while no one is out of trumps", 2, "A5432.32.32.432",
         "Q76.AK4.54.5432", 0, nullptr, "none"},
    };
    RunOutstandingRows(rows);
}

TEST(OutstandingTrumpsLeads, PlanSuitPartnerIsVoidInIsDropped)
{
    Position({"", 2, "A5432.32.32.432", "Q76.AK4..5432", 0, nullptr, ""}, 4);
    SkipLongFitF = true;
    PlanSuits[0] = 3;
    bool done = false;
    OutstandingTrumpsLeadRules(done);
    EXPECT_EQ(PlanSuits[0], 0);

    // Partner holds a club: the plan is not dropped; the later rules, the
    // side lacking the club master, hand the lead to the trump-drawing
    // chain, which makes trumps the plan.
    Position({"", 2, "A5432.32.32.432", "Q76.AK4.5.5432", 0, nullptr, ""}, 4);
    SkipLongFitF = true;
    PlanSuits[0] = 3;
    done = false;
    OutstandingTrumpsLeadRules(done);
    EXPECT_EQ(PlanSuits[0], 1);
}

TEST(SingletonRuffLeads, EarlyStrongSuitFromTheTop)
{
    const Row rows[] = {
        {"king and a second card in the suit examined: its top", 2, "A5432.32.KQ2.432", "Q76.54.54.5432", 0,
         [] { CurSuit = 3; }, "CK"},
        {"a bare king there: the first ace suit with a second card", 2, "A5432.A2.K.5432", "Q76.54.54.5432", 0,
         [] { CurSuit = 3; }, "HA"},
        {"the ace suit is the long fit suit: passed over", 2, "A5432.A2.K.5432", "Q76.54.54.5432", 0,
         [] {
             CurSuit = 3;
             LongFitSuit = 2;
         },
         "none"},
    };
    RunRows(rows, SingletonRuffLeadRules);
}

TEST(OutstandingTrumpsLeads, OneOpponentOutOfTrumps)
{
    // East, the declarer's left-hand opponent, has shown out of trumps.
    const auto eastOut = [] { ShowedOutOf(kEast, kSpades) = true; };
    const Row rows[] = {
        {"a suit partner ruffs: its lowest card", 6, "A5432.32.32.432", "Q76.AK4..5432", 0, eastOut, "C2"},
        {"no one out of trumps: nothing", 6, "A5432.32.32.432", "Q76.AK4..5432", 0, nullptr, "none"},
    };
    RunOutstandingRows(rows);
}
