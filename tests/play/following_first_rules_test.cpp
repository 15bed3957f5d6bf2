#include <gtest/gtest.h>

#include <string>

#include "core/prefs.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trick_one_tests.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"
#include "play/third_hand/entries.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// The plan memory a case sets before its rules run.
struct Plan {
    TSeatSuitMemoRec Memo{};
    TSuitSeatNoteRec Note{};
    TAltPlanRec Alt{};
    i32 EightFit = 0;
    bool PlanLead = false;
};

void SetUp(const Table& t, const Plan& p)
{
    SetTable(t);
    ClearPlayRuleMemory();
    SetCombinedLengths(t.Seat);
    DummyShape = TDummyShapeRec{};
    OpeningLd = TOpeningLdRec{};
    SeatSuitMemo = p.Memo;
    SuitSeatNote = p.Note;
    AltPlanSeatSuit = p.Alt;
    EightFitSuit = p.EightFit;
    PlanLeadF = p.PlanLead;
}

std::string Preliminary(const Table& t, const Plan& p = {})
{
    SetUp(t, p);
    TFollowFacts f;
    ComputeFollowFacts(f);
    bool done = false;
    FollowPreliminaryRules(done, f);
    return done ? CursorCardText() : "undecided";
}

std::string ThirdHand(const Table& t, const Plan& p = {})
{
    SetUp(t, p);
    TFollowFacts f;
    ComputeFollowFacts(f);
    bool done = false;
    ThirdHandCommonRules(done, f);
    return done ? CursorCardText() : "undecided";
}

} // namespace

// South declares; the hands are North, East, South, West.
TEST(PreliminaryFollowingRules, PlansOfTheDeclaringSide)
{
    struct Case {
        const char* Name;
        Table T;
        Plan P;
        const char* Want;
    } cases[] = {
        {"a suit noted for the seat: its top card, void in the suit led",
         {"3t", 3, {"KQ2.Q643.AKQJ2.", "J976.J93.5432.AK", "AT8.K75.T98.QJT9", "543.AT8.76.87"}, "",
          {{4, "D8"}}, 1},
         {{1, kHearts}, {kHearts, 1}},
         "HQ"},
        {"the noted suit is not the seat's own: no rule",
         {"3t", 3, {"KQ2.Q64.AKQJ.654", "J976.J93.5432.AK", "AT8.K75.T98.QJT9", "543.AT8.76.87"}, "",
          {{4, "D8"}}, 1},
         {{3, kHearts}, {kHearts, 3}},
         "undecided"},
        {"void in the suit led, the alternative plan's suit in notrump: its lowest card",
         {"3t", 3, {"KQ2.Q64.AKQJ.", "J976.J93.5432.AK", "AT8.K75.T98.QJT9", "543.AT8.76.8765"}, "",
          {{4, "D8"}}, 1},
         {{}, {}, {1, kClubs}},
         "CJ"},
        {"a defender never takes the declaring side's plan",
         {"3t", 3, {"KQ2.Q64.AKQJ.654", "J976.J93.5432.AK", "AT8.K75.T98.QJT9", "543.AT8.76.87"}, "",
          {{1, "D4"}}, 2},
         {{2, kHearts}, {kHearts, 2}},
         "undecided"},
    };
    for (const Case& c : cases) EXPECT_EQ(Preliminary(c.T, c.P), c.Want) << c.Name;
}

TEST(PreliminaryFollowingRules, AlternativePlanInTrumpsIsPlayedOnce)
{
    // Hearts are trumps; North, void in diamonds, discards from its plan suit.
    const Table t{"4h", 3, {"KQ2.Q64.AKQJ.", "J976.J93.5432.AK", "AT8.K75.T98.QJT9", "543.AT8.76.8765"}, "",
                  {{4, "D8"}}, 1};
    EXPECT_EQ(Preliminary(t, {{}, {}, {1, kClubs}, 0, true}), "CJ");
    EXPECT_FALSE(PlanLeadF);
    EXPECT_EQ(AltPlanSeatSuit.Seat, 0);
    EXPECT_EQ(AltPlanSeatSuit.Suit, 0);
}

TEST(ThirdHandRulesForEveryRole, NotedSuitAndCheapWins)
{
    struct Case {
        const char* Name;
        Table T;
        Plan P;
        const char* Want;
    } cases[] = {
        {"a suit noted for the seat in a suit contract: the top card",
         {"4s", 3, {"KQ2.AJ4.AKQJ.654", "J976.K93.5432.AK", "AT8.Q75.T98.QJT9", "543.862.76.87"}, "",
          {{3, "H5"}, {4, "HT"}}, 1},
         {{1, kHearts}},
         "HA"},
        {"the eight-card fit noted earlier: the cheap-win picker's card",
         {"3t", 3, {"AJ42.64.AKQJ.654", "Q976.J93.5432.AK", "T.K75.T98.QJT92", "3.AQT82.76.87"}, "",
          {{3, "S8"}, {4, "SK"}}, 1},
         {{}, {}, {}, kSpades},
         "S2"},
        {"no plan noted and no cheap win: no rule",
         {"3t", 3, {"AJ42.64.AKQJ.654", "Q976.J93.5432.AK", "T.K75.T98.QJT92", "K3.AQT82.76.87"}, "",
          {{3, "S8"}, {4, "S5"}}, 1},
         {},
         "undecided"},
    };
    for (const Case& c : cases) EXPECT_EQ(ThirdHand(c.T, c.P), c.Want) << c.Name;
}

TEST(ThirdHandRulesForEveryRole, NotedSuitIsClearedAndItsPlanKept)
{
    const Table t{"4s", 3, {"KQ2.AJ4.AKQJ.654", "J976.K93.5432.AK", "AT8.Q75.T98.QJT9", "543.862.76.87"}, "",
                  {{3, "H5"}, {4, "HT"}}, 1};
    EXPECT_EQ(ThirdHand(t, {{1, kHearts}}), "HA");
    EXPECT_EQ(SeatSuitMemo.Seat, 0);
    EXPECT_EQ(LeadPlan.DeclSeat, 1);
    EXPECT_EQ(CurSuit, kHearts);
}

TEST(ThirdHandRulesForEveryRole, EightFitNoteIsSpent)
{
    const Table t{"3t", 3, {"AJ42.64.AKQJ.654", "Q976.J93.5432.AK", "T.K75.T98.QJT92", "K3.AQT82.76.87"}, "",
                  {{3, "S8"}, {4, "S5"}}, 1};
    ThirdHand(t, {{}, {}, {}, kSpades});
    EXPECT_EQ(EightFitSuit, 0);
}
