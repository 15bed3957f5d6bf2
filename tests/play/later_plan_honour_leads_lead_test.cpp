// The plan-suit branch's honour leads and plan continuations, called
// directly as the cascade reaches them after the decision tree. North
// declares and is on lead after winning every trick so far; South is the
// dummy.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/play_state.h"
#include "play/predicates/lead_chain_depth.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/later_lead_frame.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct LeadRow {
    const char* Name;
    const char* North;
    const char* South;
    i32 TrumpsGone;                               // the opponents' highest trumps played
    std::initializer_list<i32> OppsPlayedHearts;  // hearts the opponents have played, high first
    void (*Adjust)();
    const char* Want;
};

// Four spades with hearts the plan suit.
void Position(const LeadRow& r)
{
    NorthToLeadAfterAce("4s", 3, r.North, r.South, "...", r.TrumpsGone, 4, false);
    WinnerMemo = TWinnerMemoRec{};
    DrawTrumpCalls = 0;
    SkipLongFitF = false;
    ResetLeadChainDepth();
    PlanSuits[0] = 2;
    i32 k = 1;
    for (i32 rank : r.OppsPlayedHearts) {
        PlayedCards[2][k] = TCardRec{rank, 2};
        PlayedCards[2][k++].Seat = kEast;
    }
    if (r.Adjust) r.Adjust();
}

std::string RunLeads(const LeadRow& r, LaterStep* step = nullptr)
{
    Position(r);
    TLaterLeadFacts f = LaterLeadEntryValues();
    CurSuit = ChosenSuit = 2;
    bool done = false;
    const LaterStep s = LaterPlanHonourLeads(done, f);
    if (step) *step = s;
    return NorthChoice(done);
}

template <std::size_t N>
void RunRows(const LeadRow (&rows)[N])
{
    for (const LeadRow& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(RunLeads(r), r.Want);
    }
}

// The side's own plan in hearts, running.
void OwnHeartPlan()
{
    PlanActiveF = true;
    LeadPlan.DeclSeat = kNorth;
    LeadPlan.DeclSuit = 2;
}

} // namespace

TEST(LaterPlanHonourLeads, HonoursUnderPartnersHonours)
{
    const LeadRow rows[] = {
        {"the jack under partner's king-third, the ten gone: the jack", "AK32.J32.32.32", "QJ54.AK5.54.54", 0, {kTen},
         nullptr, "HJ"},
        {"the ten still out: not the jack", "AK32.J32.32.32", "QJ54.AK5.54.54", 0, {kNine}, nullptr, "none"},
        {"partner's king not second: not the jack", "AK32.J32.32.32", "QJ54.K54.54.54", 0, {kTen}, nullptr, "none"},
        {"the ten with the jack fallen under partner's queen: low", "AK32.T32.32.32", "QJ54.Q54.54.54", 0,
         {kKing, kJack}, nullptr, "H2"},
        {"the jack played alone, not second: not this lead", "AK32.T32.32.32", "QJ54.Q54.54.54", 0, {kJack}, nullptr,
         "none"},
    };
    RunRows(rows);
}

TEST(LaterPlanHonourLeads, ThroughTheHandThatShowedOut)
{
    // Trumps drawn; the right-hand opponent (West) has shown out of hearts.
    const auto westOut = [] {
        OwnHeartPlan();
        ShowedOutOf(kWest, 2) = true;
    };
    const LeadRow rows[] = {
        {"low through the hand that showed out", "AK32.432.32.32", "QJ54.K5.54.54", 5, {}, westOut, "H2"},
        {"both opponents out: not this lead", "AK32.432.32.32", "QJ54.K5.54.54", 5, {},
         [] {
             OwnHeartPlan();
             ShowedOutOf(kWest, 2) = true;
             ShowedOutOf(kEast, 2) = true;
         },
         "none"},
        {"no plan running: not this lead", "AK32.432.32.32", "QJ54.K5.54.54", 5, {},
         [] { ShowedOutOf(kWest, 2) = true; }, "none"},
    };
    RunRows(rows);
}

TEST(LaterPlanHonourLeads, ShortPlanSuitIsDroppedOnceTrumpsAreDrawn)
{
    struct DropRow {
        const char* Name;
        const char* South;
        std::initializer_list<i32> Gone;
        i32 WantPlan;
    };
    // North holds 4-3-2 of hearts; trumps drawn.
    const DropRow rows[] = {
        {"seven hearts between the hands: dropped", "QJ54.8765.54.54", {}, 0},
        {"eight hearts: kept", "QJ54.98765.54.54", {}, 2},
        {"six hearts with four gone: kept", "QJ54.765.54.54", {kAce, kKing, kQueen, kJack}, 2},
        {"five hearts with four gone: dropped", "QJ54.65.54.54", {kAce, kKing, kQueen, kJack}, 0},
    };
    for (const DropRow& d : rows) {
        SCOPED_TRACE(d.Name);
        const LeadRow r = {d.Name, "AK32.432.32.32", d.South, 5, d.Gone, nullptr, ""};
        LaterStep step = LaterStep::EndNow;
        RunLeads(r, &step);
        EXPECT_EQ(step, LaterStep::Next);
        EXPECT_EQ(PlanSuits[0], d.WantPlan);
    }
}

TEST(LaterPlanHonourLeads, SingletonToPartnersKingAtTheSecondTrick)
{
    struct KingRow {
        const char* Name;
        i32 Tricks;
        const char* South;
        const char* Want;
    };
    // Spades the plan suit; partner's last side singleton is the king of
    // hearts; five trumps out.
    const KingRow rows[] = {
        {"eight trumps at the second trick: low to the king", 1, "QJ54.K.76.AKQJT9", "H2"},
        {"the fourth trick: not this lead", 3, "QJ54.K.76.AKQJT9", "none"},
        {"nine trumps: not this lead", 1, "QJ654.K.76.AKQJT", "none"},
        {"partner's singleton the queen: not this lead", 1, "QJ54.Q.76.AKQJT9", "none"},
    };
    for (const KingRow& k : rows) {
        SCOPED_TRACE(k.Name);
        NorthToLeadAfterAce("4s", k.Tricks, "AK32.432.5432.32", k.South, "...", 0, 4, false);
        DrawTrumpCalls = 0;
        ResetLeadChainDepth();
        PlanSuits[0] = 1;
        TrickMargin = 2;
        TLaterLeadFacts f = LaterLeadEntryValues();
        CurSuit = ChosenSuit = 1;
        bool done = false;
        LaterPlanHonourLeads(done, f);
        EXPECT_EQ(NorthChoice(done), k.Want);
    }
}

TEST(LaterPlanHonourLeads, TrumpsAndOnePlanSuitLeft)
{
    // Trumps drawn; North holds trumps and hearts only, partner holds trumps
    // and no heart; a plan is running.
    const auto running = [] { PlanActiveF = true; };
    const LeadRow rows[] = {
        {"the master heart: its top", "AK32.AQ32..", "QJ54..5432.5432", 5, {}, running, "HA"},
        {"no master: the lowest", "AK32.KQ32..", "QJ54..5432.5432", 5, {}, running, "H2"},
        {"no plan running: not this lead", "AK32.AQ32..", "QJ54..5432.5432", 5, {}, nullptr, "none"},
        {"a third suit held: not this lead", "AK32.AQ32.2.", "QJ54..5432.5432", 5, {}, running, "none"},
    };
    RunRows(rows);
}
