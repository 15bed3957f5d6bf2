// The side's long-suit finders and the tests of its plan suit, on fixed
// holdings: South declares and is on lead, North is the dummy.
#include <gtest/gtest.h>

#include <initializer_list>

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/side_long_suit_finders.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Side(const char* south, const char* north, std::initializer_list<i32> marked = {}, const char* played = "",
          const char* call = "3t")
{
    SouthLeadsAsDeclarer(call, south, north, played, kEast);
    for (i32 s : marked) MarkLongSuit(s);
    LeadPlan = {};
    PlanSuits = {};
    PlanActiveF = false;
    SideAKQSuitF = false;
    WinnerMemo = {};
    ChosenSuit = 0;
    CurSuit = kClubs;
}

// The side remembers `suit` (0: none).
void Remember(i32 suit)
{
    const i32 keep = CurSuit;
    CurSuit = suit;
    RememberSuitForSide();
    CurSuit = keep;
}

} // namespace

TEST(SideLongSuitFinders, TheWinnerMemoReads)
{
    struct Case {
        const char* Name;
        TWinnerMemoRec Memo;
        bool OnPlan, OnCur;
    } cases[] = {
        {"the leader's trick in the plan suit", {kSouth, kHearts, false}, true, false},
        {"the leader's trick in CurSuit", {kSouth, kClubs, false}, false, true},
        {"the flag set", {kSouth, kHearts, true}, false, false},
        {"partner's trick", {kNorth, kHearts, false}, false, false},
    };
    for (const Case& c : cases) {
        Side("AK2.32.32.32", "54.54.54.54");
        LeadPlan.DeclSuit = kHearts;
        WinnerMemo = c.Memo;
        EXPECT_EQ(WinnerMemoOnPlanSuit(), c.OnPlan) << c.Name;
        EXPECT_EQ(WinnerMemoOnCurSuit(), c.OnCur) << c.Name;
    }
}

TEST(SideLongSuitFinders, TheLongestSuitRunsFromTheTop)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Played;
        bool Want;
    } cases[] = {
        {"all thirteen accounted for", "AKQJ32.32.32.2", "T987654", true},
        {"twelve with the master", "AK5432.32.32.2", "QJT987", true},
        {"twelve without the master", "KQ5432.32.32.2", "JT9876", false},
        {"eleven, master and the next card", "AK5432.32.32.2", "QJT98", true},
        {"eleven, a gap under the master", "AQ5432.32.32.2", "KJT98", false},
        {"ten accounted for", "AK5432.32.32.2", "QJT9", false},
        {"two suits tie for the longest", "AK54.AK32.32.2", "QJT98", false},
    };
    for (const Case& c : cases) {
        Side(c.South, "76.54.54.543", {}, c.Played);
        EXPECT_EQ(LongestSuitRunsFromTop(), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : 0) << c.Name;
        EXPECT_EQ(CurSuit, kClubs) << c.Name;
    }
}

TEST(SideLongSuitFinders, TheSolidLongSuitAndThePlanSuitTest)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        std::initializer_list<i32> Marked;
        bool Solid;   // FindSolidSideLongSuit finds spades
        bool Unequal; // PlanSuitSolidUnequal with spades the active plan
    } cases[] = {
        {"marked, solid, partner longer", "AK2.32.32.32", "QJ543.54.54.54", {kSpades}, true, true},
        {"not marked", "AK2.32.32.32", "QJ543.54.54.54", {}, false, false},
        {"the jack missing", "AK2.32.32.32", "Q6543.54.54.54", {kSpades}, false, false},
        {"partner shorter", "AKQ43.32.32.32", "J2.54.54.54", {kSpades}, false, true},
        {"equal lengths", "AKQ4.32.32.32", "J532.54.54.54", {kSpades}, false, false},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North, c.Marked);
        EXPECT_EQ(FindSolidSideLongSuit(), c.Solid) << c.Name;
        EXPECT_EQ(PlanSuits[0], c.Solid ? kSpades : 0) << c.Name;
        EXPECT_EQ(CurSuit, kClubs) << c.Name;
        PlanSuits[0] = kSpades;
        PlanActiveF = true;
        EXPECT_EQ(PlanSuitSolidUnequal(), c.Unequal) << c.Name;
        PlanActiveF = false;
        EXPECT_FALSE(PlanSuitSolidUnequal()) << c.Name << " (no active plan)";
        EXPECT_EQ(CurSuit, kClubs) << c.Name;
    }
}

TEST(SideLongSuitFinders, OneOfTheTopThreeOut)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool Want;
    } cases[] = {
        {"ace-king-jack with the side", "AK2.32.32.32", "J43.54.54.54", "", true},
        {"king-queen with the side, the jack played", "KQ2.32.32.32", "543.54.54.54", "J", true},
        {"all four top honours with the side", "AK2.32.32.32", "QJ3.54.54.54", "", false},
        {"the jack out", "AK2.32.32.32", "Q43.54.54.54", "", false},
        {"two of the top three out", "A32.32.32.32", "J43.54.54.54", "", false},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North, {}, c.Played);
        CurSuit = kSpades;
        EXPECT_EQ(OneOfTopThreeOut(), c.Want) << c.Name;
    }
}

TEST(SideLongSuitFinders, TheAceKingQueenSuitUnderALength)
{
    struct Case {
        const char* Name;
        const char* Call;
        i32 MaxLen;
        i32 Want;
        bool Flag;
    } cases[] = {
        {"spades and diamonds under eight: the last", "3t", 8, kDiamonds, false},
        {"a suit contract sets the flag", "4h", 8, kDiamonds, true},
        {"both suits too long", "3t", 6, 0, false},
    };
    for (const Case& c : cases) {
        Side("AK2.32.32.AK2", "Q43.54.54.Q43", {}, "", c.Call);
        EXPECT_EQ(FindSideAKQSuitUnder(c.MaxLen) ? ChosenSuit : 0, c.Want) << c.Name;
        EXPECT_EQ(SideAKQSuitF, c.Flag) << c.Name;
    }
}

TEST(SideLongSuitFinders, TheLongSuitToSetUp)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        i32 Memo;
        i32 Want;
        bool Plan;  // PlanSuits[0] := the suit and the plan made active
    } cases[] = {
        {"the first suit to set up", "KQJ32.32.32.32", "654.54.54.54", "", 0, kSpades, false},
        {"never the remembered suit before the last pass", "KQJ2.KQJ2.32.32", "543.543.54.54", "", kSpades, kHearts, false},
        {"a longer suit found from diamonds down", "KQJ2.32.32.KQJ32", "543.54.54.654", "", 0, kDiamonds, false},
        {"as long with the ten accounted for", "KQJ2.32.KQJT.32", "543.54.543.54", "", 0, kClubs, false},
        {"as long without the ten: the first stays", "KQJ2.32.KQJ2.32", "543.54.543.54", "", 0, kSpades, false},
        {"four cards played: the pass that ignores them", "KQJ32.32.32.32", "654.54.54.54", "9875", 0, kSpades, false},
        {"a six-card fit with the ten fourth", "KQJT.32.32.32", "54.54.54.54", "", kHearts, kSpades, true},
        {"the remembered six-card fit: no plan", "KQJT.32.32.32", "54.54.54.54", "", kSpades, kSpades, false},
        {"a six-card fit with its ace held", "AQJT.32.32.32", "54.54.54.54", "", 0, 0, false},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North, {}, c.Played);
        Remember(c.Memo);
        EXPECT_EQ(ChooseLongSuitToSetUp() ? ChosenSuit : 0, c.Want) << c.Name;
        EXPECT_EQ(PlanSuits[0], c.Plan ? c.Want : 0) << c.Name;
        EXPECT_EQ(PlanActiveF, c.Plan) << c.Name;
        EXPECT_EQ(CurSuit, kClubs) << c.Name;
    }
}
