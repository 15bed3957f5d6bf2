// Dummy's third hand with the ace-queen over a missing king: the ace, the
// queen or a lower card, through the whole chain.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trick_one_tests.h"
#include "play/third_hand/dummy_third_hand.h"
#include "play/third_hand/third_fourth.h"
#include "tests/support/trick_fixture.h"
#include "play/third_hand/entries.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct AceQueenCase {
    const char* Name;
    Table T;
    std::function<void()> Memory;
    const char* Want;
};

void RunCases(const std::vector<AceQueenCase>& cases)
{
    for (const AceQueenCase& c : cases) {
        SetTable(c.T);
        SeatSuitMemo = TSeatSuitMemoRec{};
        SafePlayPlan = TSafePlayPlanRec{};
        PlanSuits = {};
        PlanActiveF = PlanKeepF = PlanHoldF = false;
        LeadPlan = TLeadPlanRec{};
        PrevWinnerMemo = TWinnerMemoRec{};
        DummyShape = TDummyShapeRec{};
        LongSuitMarksNS = {};
        if (c.Memory) c.Memory();
        CurSuit = CurrentTrick[1].Suit;
        FindLowestWinningCd(false);
        bool done = false, skip = true;
        DummyThirdHandRules(done, skip);
        EXPECT_FALSE(skip) << c.Name;
        EXPECT_TRUE(done) << c.Name;
        EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
    }
}

const char* const kEastHand = "KJT6.QJ9.JT9.JT9";
const char* const kSouthHand = "53.AK6.AQ4.AKQ2";
// Three notrump by South: a low spade led, West low, dummy's ace-queen over
// East's king.
const Table kAceQueen{"3t", 3, {"AQ4.5432.K32.543", kEastHand, kSouthHand, "98.T87.8765.876"}, "",
                      Trick{{3, "S2"}, {4, "S7"}}, 1};

void SpadesTheLongSuit()
{
    CombinedLens[kSpades] = 10;
    DummyShape.LongSuit = kSpades;
    LongSuitMarksNS.Suits[kSpades].Marked = true;
}

} // namespace

TEST(DummyThirdAceQueen, FinesseOrAce)
{
    RunCases({
        {"nothing special: the queen", kAceQueen, nullptr, "SQ"},
        {"ten cards together in dummy's marked long suit: the ace", kAceQueen, SpadesTheLongSuit, "SA"},
        {"the queen just above the jack played: the third card",
         {"3t", 3, {"AQ4.5432.K32.543", "KT76.QJ9.JT9.JT9", kSouthHand, "98.T87.8765.876"}, "",
          Trick{{3, "S2"}, {4, "SJ"}}, 1},
         nullptr, "S4"},
    });
}

TEST(DummyThirdAceQueen, DealtAceQueenTenSixth)
{
    const char* const dummy = "AQT432.32.K32.54";
    // The aces of the other suits with East: no suit to cash.
    const char* const west = ".9876.8765.8763";
    auto eightTogether = [] { CombinedLens[kSpades] = 8; };
    RunCases({
        {"declarer's eight left: finesse the ten",
         {"3t", 3, {dummy, "KJ96.AJT.AT9.AT9", "8.KQ54.QJ4.KQJ2", west}, "", Trick{{3, "S7"}, {4, "S5"}}, 1},
         eightTogether, "ST"},
        {"declarer's nine left: the queen",
         {"3t", 3, {dummy, "KJ86.AJT.AT9.AT9", "9.KQ54.QJ4.KQJ2", west}, "", Trick{{3, "S7"}, {4, "S5"}}, 1},
         eightTogether, "SQ"},
    });
}

TEST(DummyThirdAceQueen, FinesseAndSwitchThePlanToTheLeadSuit)
{
    // The side was dealt the ace-king-queen of hearts, the suit led first;
    // spades are the side's marked long suit.
    const Table t{"3t", 3, {"AQ4.5432.K32.543", "KJT6.JT9.JT9.JT9", "53.AKQ.AQ4.AKQ2", "98.876.8765.876"}, "",
                  Trick{{3, "S2"}, {4, "S7"}}, 1};
    auto heartsLedFirst = [] {
        LeadCard = TCardRec{};
        LeadCard.Suit = kHearts;
        LongSuitMarksNS.Suits[kSpades].Marked = true;
        PlanSuits[0] = kClubs;
        PlanActiveF = true;
        FinesseSuit = kClubs;
    };
    RunCases({{"the queen, the plan moved to hearts for declarer", t, heartsLedFirst, "SQ"}});
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_EQ(PlanSuits[0], 0);
    EXPECT_FALSE(PlanActiveF);
    EXPECT_EQ(FinesseSuit, 0);
}

TEST(DummyThirdAceQueen, DeclarersTenWinning)
{
    RunCases({
        {"ace-queen over the ten, seven cards together: the cheapest winner",
         {"3t", 3, {"AQ4.5432.K32.543", "KJ76.QJ9.JT9.JT9", "9853.AK6.AQ4.AK", ".T87.8765.Q8762"}, "",
          Trick{{3, "ST"}, {4, "S2"}}, 1},
         nullptr, "S4"},
    });
}
