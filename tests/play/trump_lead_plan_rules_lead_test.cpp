// The trump leads around a planned suit, and the honour count they read.
// South declares spades and is on lead; North is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/draw_trumps/entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_plan_finders.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

class AdvancedPlay {
public:
    AdvancedPlay() : advanced_(Prefs.Advanced) { Prefs.Advanced = true; }
    ~AdvancedPlay() { Prefs.Advanced = advanced_; }

private:
    decltype(Prefs.Advanced) advanced_;
};

void SouthOnLead(const char* call, const char* south, const char* north)
{
    SouthLeadsAsDeclarer(call, south, north, "", 2);
    PlanSuits = {};
    PlanHoldF = PlanActiveF = SolidTrumps = false;
    TrickMargin = 0;
    WinnerMemo = TWinnerMemoRec{};
    ChosenSuit = ChosenCardIdx = 0;
    CurSuit = kSpades;
}

} // namespace

TEST(TrumpLeadPlanRules, HonoursOutCountStopsAtTheFirstSuitWithThreeOut)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        i32 Want;
    } cases[] = {
        {"spades missing K-Q-J, hearts all four: three", "A2.32.AKQJ.AKQJ", "43.54.2.2", 3},
        {"spades missing two, hearts all four: four", "AK2.32.AKQJ.AKQJ", "43.54.2.2", 4},
        {"no suit three short: the diamonds' count", "AK2.AK2.AKQJ.AK2", "QJ3.QJ4.2.Q3", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead("4s", c.South, c.North);
        EXPECT_EQ(HonoursOutCount(), c.Want);
        EXPECT_EQ(CurSuit, kSpades);
    }
}

TEST(TrumpLeadPlanRules, EachRuleOnItsHolding)
{
    AdvancedPlay advanced;
    struct Case {
        const char* Name;
        const char* Call;
        const char* South;
        const char* North;
        const char* Expected;
        i32 PlanAfter;  // the running plan was the clubs, held
        bool HoldAfter;
    } cases[] = {
        // Below game, the long hearts with their ace out: their top, planned.
        {"part score, K-Q-x-x-x opposite three: the king", "2s", "432.KQ432.A2.A2", "765.765.K543.43", "HK", kHearts, true},
        {"game: no lead here", "4s", "432.KQ432.A2.A2", "765.765.K543.43", "none", kClubs, true},
        {"South void in the suit: planned, no card", "2s", "5432..AK32.AK32", "87.KQ765432.5.5", "none", kHearts, true},
        // Nine trumps without the ace, every trump honour out: the plan goes.
        {"nine trumps, A-K-Q-J out: plan given up", "4s", "T9876.A2.AK2.A2", "5432.K43.543.43", "none", 0, false},
        {"the trump ace held: the plan stays", "4s", "AT987.A2.AK2.A2", "5432.K43.543.43", "none", kClubs, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead(c.Call, c.South, c.North);
        PlanSuits[0] = kClubs;
        PlanHoldF = true;
        bool decided = false;
        TrumpLeadPlanRules(decided);
        EXPECT_EQ(ChosenLeadOf(kSouth, decided), c.Expected);
        EXPECT_EQ(PlanSuits[0], c.PlanAfter);
        EXPECT_EQ(PlanHoldF, c.HoldAfter);
    }
}
