// Dummy's third hand with its master and a finesse card above the card now
// winning: the rules that pick the master, the finesse card or a low card,
// and the default tree that always chooses.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/finesse.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/top_winners.h"
#include "play/third_hand/dummy_third_hand.h"
#include "tests/support/dummy_third_facts.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct MasterCase {
    const char* Name;
    Table T;
    std::function<void()> Memory;
    const char* Want;
    i32 TricksDone = 0;
};

void RunCases(const std::vector<MasterCase>& cases)
{
    for (const MasterCase& c : cases) {
        SetTable(c.T);
        PlanSuits = {};
        PlanActiveF = PlanHoldF = PlanLeadF = false;
        LeadPlan = TLeadPlanRec{};
        DummyShape = TDummyShapeRec{};
        OpeningLd = TOpeningLdRec{};
        ShortWeakSuit = 0;
        LongSuitMarksNS = {};
        if (c.Memory) c.Memory();
        CurSuit = CurrentTrick[1].Suit;
        FindLowestWinningCd(false);
        // The position the rules are tried in: dummy's master with a finesse
        // card above the winner, neither side's top cards both sure winners.
        ASSERT_TRUE(LowWinnerFoundF && HasMasterCard() && !HasTwoTopWinners() && !PartnerTopIsWinner(false))
            << c.Name;
        const DummyThirdFacts f = DummyThirdFactsOf(c.TricksDone, false, false);
        bool done = false;
        EXPECT_TRUE(DummyThirdMasterAndFinesse(done, f)) << c.Name;
        EXPECT_TRUE(done) << c.Name;
        EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
    }
}

// Three notrump by South; South leads a low spade and West follows low under
// dummy's ace-queen, the king with East.
const Trick kLowSpade{{3, "S2"}, {4, "S7"}};
const char* const kDummyAQ = "AQ4.5432.K32.543";
const char* const kWestHand = "98.T87.8765.876";
// The side holds the master of every suit.
const Table kAllMasters{"3t", 3, {kDummyAQ, "KJT6.QJ9.JT9.JT9", "53.AK6.AQ4.AKQ2", kWestHand}, "", kLowSpade, 1};
// East holds the ace of hearts.
const Table kHeartAceOut{"3t", 3, {kDummyAQ, "KJT6.AJ9.JT9.JT9", "53.KQ6.AQ4.AKQ2", kWestHand}, "", kLowSpade, 1};

void FinesseInSpades() { FinesseSuit = kSpades; }
void SpadesPlannedForDeclarer()
{
    LeadPlan.DeclSuit = kSpades;
    LeadPlan.DeclSeat = kSouth;
    LeadPlan.DefSuit = kHearts;
}

} // namespace

TEST(DummyThirdMasterFinesse, CashOrFinesseInNotrump)
{
    RunCases({
        {"the side holds every master: the finesse card", kAllMasters, nullptr, "SQ"},
        {"a master is out and no finesse is planned: the ace", kHeartAceOut, nullptr, "SA"},
        {"the finesse is planned in the suit: the queen", kHeartAceOut, FinesseInSpades, "SQ"},
    });
}

TEST(DummyThirdMasterFinesse, FinesseWaitingInAnotherSuit)
{
    // South's ace-queen of clubs under East's king: a finesse toward the
    // declarer in a suit two cards longer together than dummy's spades.
    const Table t{"3t", 3, {"AQ4.5432.532.543", "KJT6.QJ9.KJT.JT9", "53.AK6.AQ4.AKQ2", "98.T87.9876.876"}, "",
                  kLowSpade, 1};
    SetTable(t);
    CurSuit = kSpades;
    ASSERT_TRUE(FindFinesseTowardPartner(false));
    ASSERT_EQ(CurSuit, kClubs);
    RunCases({
        {"clubs not the side's long suit: back in spades, the finesse card", t, nullptr, "SQ"},
        {"clubs the side's marked long suit: cash the spade ace", t,
         [] { LongSuitMarksNS.Suits[kClubs].Marked = true; }, "SA"},
    });
}

TEST(DummyThirdMasterFinesse, CashingTheMasterClearsTheSuitsLeadPlan)
{
    RunCases({{"the ace cashed", kHeartAceOut, SpadesPlannedForDeclarer, "SA"}});
    EXPECT_EQ(LeadPlan.DeclSuit, 0);
    EXPECT_EQ(LeadPlan.DefSuit, 0);
    RunCases({{"the finesse taken", kHeartAceOut, [] {
                   SpadesPlannedForDeclarer();
                   FinesseInSpades();
               },
               "SQ"}});
    EXPECT_EQ(LeadPlan.DeclSuit, kSpades);
}

TEST(DummyThirdMasterFinesse, DeclarersCardWinning)
{
    // South leads the ten of spades under dummy's ace-jack, West follows low.
    const Trick ten{{3, "ST"}, {4, "S2"}};
    const Trick tenWestOut{{3, "ST"}, {4, "H2"}};
    RunCases({
        {"dummy's jack equal to the ten, declarer the shorter: the low card",
         {"3t", 3, {"AJ4.5432.K32.543", "KQ96.QJ9.JT9.JT9", "53.AK6.AQ4.AKQ2", "87.T87.8765.876"}, "", ten, 1},
         nullptr, "S4"},
        {"declarer the longer, more than one card out: the low card",
         {"3t", 3, {"AJ4.5432.K32.543", "KQ8.QJ96.JT9.JT9", "9653.AK.AQ4.AKQ", "7.T87.8765.8762"}, "", ten, 1},
         nullptr, "S4"},
        {"one card out, with the left-hand opponent: the ace",
         {"3t", 3, {"AJ42.543.K32.54", "K.QJ98.JT98.JT9", "987.AK.AQ4.AKQ", ".T76.765.87632"}, "Q653", tenWestOut, 1},
         nullptr, "SA", 1},
        {"two cards out: the low card",
         {"3t", 3, {"AJ42.543.K32.543", "KQ6.QJ98.JT98.JT", "9875.AK.AQ4.AKQ", ".T762.765.98762"}, "",
          Trick{{3, "ST"}, {4, "S3"}}, 1},
         nullptr, "S2"},
    });
}

TEST(DummyThirdMasterFinesse, DeclarersMasterInTheWinnerMemoSuit)
{
    // South's ten of spades winning, the declarer the longer in spades.
    const Table t{"3t", 3, {"AJ4.5432.K32.543", "KQ8.QJ96.JT9.JT9", "9653.AK.AQ4.AKQ", "7.T87.8765.8762"}, "",
                  Trick{{3, "ST"}, {4, "S2"}}, 1};
    RunCases({
        {"declarer won the last trick in hearts, its master there: the ace", t,
         [] { WinnerMemo = TWinnerMemoRec{kSouth, kHearts, false}; }, "SA"},
        {"the memo flagged: the low card", t, [] { WinnerMemo = TWinnerMemoRec{kSouth, kHearts, true}; }, "S4"},
    });
}

TEST(DummyThirdMasterFinesse, HoldUpInDummysLongSuit)
{
    // Dummy's ace-queen-jack fifth, seven spades together; East holds the
    // king and the ace of hearts, South the diamond masters.
    const Table t{"3t", 3, {"AQJ43.543.K32.54", "KT9.AJ98.JT9.JT9", "52.KQ6.AQ4.AKQ2", "8.T72.8765.8763"}, "",
                  Trick{{3, "S6"}, {4, "S7"}}, 1};
    RunCases({
        {"dummy's long suit, declarer's master in the suit led first: the low card", t,
         [] {
             DummyShape.LongSuit = kSpades;
             OpeningLd.Suit = kDiamonds;
         },
         "S3"},
        {"the suit led first is hearts: the ace", t,
         [] {
             DummyShape.LongSuit = kSpades;
             OpeningLd.Suit = kHearts;
         },
         "SA"},
    });
}

TEST(DummyThirdMasterFinesse, DeclarersShortSuitsLeaveTheFinesse)
{
    // The diamonds are all played; dummy's ace-queen-jack-ten of spades over
    // declarer's three small, dummy's long suit shorter together.
    const Table t{"3t", 3, {"AQJT.54.K32.", "K98.QJT98.JT9.", "543.AK.AQ4.", "7.7632.8765."}, "...AKQJT98765432",
                  Trick{{3, "S2"}, {4, "S6"}}, 1};
    RunCases({
        {"dummy's long suit hearts: the finesse card", t, [] { DummyShape.LongSuit = kHearts; }, "SQ", 4},
        {"no long suit of dummy's: the ace", t, nullptr, "SA", 4},
    });
}

TEST(DummyThirdMasterFinesse, TrumpLeadWithASideSuitToSetUp)
{
    // Four spades with eight trumps; the side holds the ace-king-queen of
    // clubs, seven together, and shares small hearts.
    const char* const east = "KJT.AKQJ.JT9.KQJ";
    auto eightTrumps = [] { SideTrumpLen = 8; };
    RunCases({
        {"no club played: the ace, the clubs planned",
         {"4s", 3, {"AQ43.432.AK3.543", east, "865.765.Q542.A2", "9.T98.876.T9876"}, "", Trick{{3, "S2"}, {4, "S7"}},
          1},
         eightTrumps, "SA"},
    });
    EXPECT_EQ(PlanSuits[0], kClubs);
    EXPECT_EQ(LeadPlan.DeclSuit, kClubs);
    EXPECT_TRUE(PlanActiveF);
    RunCases({
        {"a club played: the finesse card",
         {"4s", 3, {"AQ43.432.AK3.543", east, "865.765.Q542.A2", "9.T98.86.T9876"}, "..7", Trick{{3, "S2"}, {4, "S7"}},
          1},
         eightTrumps, "SQ"},
    });
    EXPECT_EQ(PlanSuits[0], 0);
}

TEST(DummyThirdMasterFinesse, SmallSlamNine)
{
    const Table slam{"6t", 3, {"AJ94.32.K32.5432", "KQ.QJT9.JT9.JT98", "865.AK5.AQ4.AKQ", "T7.8764.8765.76"}, "",
                     Trick{{3, "S2"}, {4, "S3"}}, 1};
    RunCases({
        {"dummy won the suit's last trick: the nine", slam,
         [] { WinnerMemo = TWinnerMemoRec{kNorth, kSpades, false}; }, "S9"},
        {"no winner of dummy's marked: the jack", slam, nullptr, "SJ"},
    });
}

TEST(DummyThirdMasterFinesse, DefaultTreeInTrumps)
{
    // Four spades by South: a trump lead, West follows with the ten under
    // dummy's ace-queen.
    const Table trumps{"4s", 3, {"AQ43.K32.K32.543", "K.QJT9.JT9.KQJT9", "98765.A54.AQ4.A", "J.876.8765.8762"}, "",
                       Trick{{3, "S2"}, {4, "ST"}}, 1};
    // Five clubs by South on the spade lead of the base deal.
    const Table clubs{"5c", 3, {kDummyAQ, "KJT6.AJ9.JT9.JT9", "53.KQ6.AQ4.AKQ2", kWestHand}, "", kLowSpade, 1};
    const Table fourClubs{"4c", 3, {kDummyAQ, "KJT6.AJ9.JT9.JT9", "53.KQ6.AQ4.AKQ2", kWestHand}, "", kLowSpade, 1};
    auto planInSpades = [] {
        SideTrumpLen = 10;
        DummyShape.LongSuit = kSpades;
        PlanLeadF = PlanActiveF = true;
        PlanSuits[0] = kSpades;
    };
    RunCases({
        {"ten trumps, the trump lead followed: the ace", trumps, [] { SideTrumpLen = 10; }, "SA"},
        {"nine trumps: the finesse card", trumps, nullptr, "SQ"},
        {"five-level plan in dummy's long suit: the low card", clubs, planInSpades, "S4"},
        {"the same plan at the four level: the finesse card", fourClubs, planInSpades, "SQ"},
        {"the plan not active: the finesse card", clubs,
         [planInSpades] {
             planInSpades();
             PlanActiveF = false;
         },
         "SQ"},
    });
}
