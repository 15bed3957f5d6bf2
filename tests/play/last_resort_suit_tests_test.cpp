// The suit-choice tests of the declaring side's last-resort leads, on fixed
// holdings: North declares four spades and is on lead, South is the dummy.
// Each row names the test it checks, a holding that says yes or one
// condition broken to say no, and the suit the test leaves in the cursor it
// writes (ChosenSuit, CurSuit or PlanSuits[0]).
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

enum class Cursor { Chosen, Cur, Plan };

struct Row {
    const char* Name;
    bool (*Test)();
    const char* North;
    const char* South;
    const char* Played;
    bool Yes;
    Cursor Where;
    i32 Suit; // the suit left in `Where`; 0 for untouched
};

void NorthToLead(const Row& r)
{
    SetContract("4s", kNorth);
    PlayedCards = {};
    PlanSuits = {};
    PlanActiveF = PlanHoldF = PlanLeadF = false;
    LeadPlan = TLeadPlanRec{};
    FinesseSuit = 0;
    ShortWeakSuit = 0;
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    PutHandInPlay(kNorth, r.North);
    PutHandInPlay(kSouth, r.South);
    PutHandInPlay(kEast, "...");
    PutHandInPlay(kWest, "...");
    SetPlayed(r.Played);
    LastTrick = {};
    LastTrick[1].Rank = kAce;
    LastTrick[1].Suit = kHearts;
    LastTrick[1].Seat = kNorth;
    DeriveStartOfPlay();
    SeatToPlay(kNorth);
    CurSuit = ChosenSuit = ChosenCardIdx = 0;
}

i32 Left(Cursor c)
{
    switch (c) {
    case Cursor::Chosen: return ChosenSuit;
    case Cursor::Cur: return CurSuit;
    case Cursor::Plan: return PlanSuits[0];
    }
    return 0;
}

bool AKxNoQueenSeven() { return FindAKxSuitNoQueen(7); }
bool AKxNoQueenEight() { return FindAKxSuitNoQueen(8); }
bool UnblockOnClubs()
{
    CurSuit = ChosenSuit = kClubs;
    return AKSixUnblockLead();
}

// Hearts chosen, with trumps marked as the side's long suit during play.
bool LastHeartOutPartnerVoid()
{
    LongSuitMarksNS = TLongSuitMarkRec{};
    LongSuitMarksNS.Suits[kSpades].Marked = true;
    ChosenSuit = kHearts;
    return ChosenSuitLastOutPartnerVoid();
}

constexpr i32 H = kHearts, C = kClubs, D = kDiamonds;

const Row kRows[] = {
    {"ace-king-small opposite the jack, seven cards", AKxNoQueenSeven, "432.AK5.32.32", "65.J432.54.54", "", true, Cursor::Chosen, H},
    {"ace-king-small, partner's queen", AKxNoQueenSeven, "432.AK5.32.32", "65.Q432.54.54", "", false, Cursor::Chosen, 0},
    {"ace-king-small, eight cards asked", AKxNoQueenEight, "432.AK5.32.32", "65.J432.54.54", "", false, Cursor::Chosen, 0},

    {"both hands jack-high, one top honour dealt", FindSuitBothJackHighNoAK, "432.QJ5.32.32", "765.K43.54.54", "", true, Cursor::Chosen, H},
    {"both hands jack-high, ace and king dealt", FindSuitBothJackHighNoAK, "432.QJ5.32.32", "765.AK3.54.54", "", false, Cursor::Chosen, 0},

    {"ace and king split, six cards, jack and queen out", FindSplitAKSixCardSuit, "432.A93.32.32", "765.KT8.54.54", "", true, Cursor::Chosen, H},
    {"ace and king split, the queen ours", FindSplitAKSixCardSuit, "432.A93.32.32", "765.KQ8.54.54", "", false, Cursor::Chosen, 0},

    {"ace-small-small opposite king and four small", HasAKSuitThreeOppositeFive, "432.A32.32.32", "65.K8765.54.54", "", true, Cursor::Chosen, 0},
    {"the queen dealt too", HasAKSuitThreeOppositeFive, "432.A32.32.32", "65.KQ765.54.54", "", false, Cursor::Chosen, 0},

    {"king doubleton opposite queen third, ace out", FindKQSuitAceOut, "5432.K5.432.32", "765.Q43.54.54", "", true, Cursor::Chosen, H},
    {"partner's ace", FindKQSuitAceOut, "5432.K5.432.32", "765.A43.54.54", "", false, Cursor::Chosen, 0},

    {"small doubleton opposite queen-ten-small", FindSuitPartnerQTx, "432.95.432.32", "765.QT4.54.54", "", true, Cursor::Chosen, H},
    {"queen-jack-small instead", FindSuitPartnerQTx, "432.95.432.32", "765.QJ4.54.54", "", false, Cursor::Chosen, 0},

    {"king-ten dealt opposite jack third", FindKTenSuitAceQueenOut, "432.KT5.32.32", "765.J43.54.54", "", true, Cursor::Chosen, H},
    {"partner's queen third", FindKTenSuitAceQueenOut, "432.KT5.32.32", "765.Q43.54.54", "", false, Cursor::Chosen, 0},

    {"singleton under king-queen-jack-ten", FindSingletonUnderPartnerHonours, "432.5.432.32", "765.KQJT.54.54", "", true, Cursor::Chosen, H},
    {"only two honours with partner", FindSingletonUnderPartnerHonours, "432.5.432.32", "765.KQ94.54.54", "", false, Cursor::Chosen, 0},

    {"king third dealt opposite jack doubleton", FindKxxSuitPartnerJx, "432.K54.32.32", "765.J3.54.54", "", true, Cursor::Chosen, H},
    {"partner's jack third", FindKxxSuitPartnerJx, "432.K54.32.32", "765.J32.54.54", "", false, Cursor::Chosen, 0},

    {"two-suiter, king in hearts, three trumps", TwoSuiterHonourNotMaster, "AQ32.K5..", "765.J43.54.54", "", true, Cursor::Chosen, 0},
    {"two-suiter, the heart ace played", TwoSuiterHonourNotMaster, "AQ32.K5..", "765.J43.54.54", ".A..", false, Cursor::Chosen, 0},

    {"ace third opposite king-jack third, queen out", FindAKJSuitQueenOut, "432.A54.32.32", "765.KJ3.54.54", "", true, Cursor::Cur, H},
    {"partner's king-jack doubleton", FindAKJSuitQueenOut, "432.A54.32.32", "765.KJ.54.54", "", false, Cursor::Cur, 0},

    {"the other suit of a minor two-suiter", TwoSuiterPlanOtherSuit, "..A54.A5432", "65.432.KJ3.76", "...KQJ9", true, Cursor::Plan, D},
    {"only three of it played", TwoSuiterPlanOtherSuit, "..A54.A5432", "65.432.KJ3.76", "...KQJ", false, Cursor::Plan, 0},

    {"queen-ten fourth opposite jack-nine", FindQTenSuitAKOut, "432.QT54.32.32", "765.J9.54.54", "", true, Cursor::Chosen, H},
    {"queen-ten fourth opposite jack-seven", FindQTenSuitAKOut, "432.QT54.32.32", "765.J7.54.54", "", false, Cursor::Chosen, 0},

    {"ace-king-small opposite a singleton", FindAKSuitOppositeSingleton, "432.AK5.32.32", "765.3.54.54", "", true, Cursor::Chosen, H},
    {"partner's ace-king opposite a singleton", FindAKSuitOppositeSingleton, "432.3.32.32", "765.AK5.54.54", "", true, Cursor::Chosen, H},
    {"the singleton is the queen", FindAKSuitOppositeSingleton, "432.AK5.32.32", "765.Q.54.54", "", false, Cursor::Chosen, 0},

    {"trumps and hearts, one trump out, four hearts gone", TrumpTwoSuiterSideSuitLong, "A2.86543..", "3.72.5432.5432", "KQJT98765.AKQJ..", true, Cursor::Chosen, 0},
    {"only three hearts gone", TrumpTwoSuiterSideSuitLong, "A2.86543..", "3.72.5432.5432", "KQJT98765.AKQ..", false, Cursor::Chosen, 0},

    {"toward partner's king fifth", FindLeadTowardPartnerKing, "432.T98.32.32", "65.K7654.54.54", "", true, Cursor::Chosen, H},
    {"the leader's lowest heart a two", FindLeadTowardPartnerKing, "432.T92.32.32", "65.K7654.54.54", "", false, Cursor::Chosen, 0},

    {"ace third opposite queen doubleton", FindAceSuitPartnerQueenDoubleton, "432.A5.A54.32", "765.J43.Q3.54", "", true, Cursor::Chosen, C},
    {"ace third opposite king doubleton", FindAceSuitPartnerQueenDoubleton, "432.A5.A54.32", "765.J43.K3.54", "", false, Cursor::Chosen, 0},

    {"ace-jack doubleton opposite king third", FindAceHonourDoubletonQueenOut, "432.AJ.432.32", "765.K43.54.54", "", true, Cursor::Plan, H},
    {"ace-jack doubleton opposite king doubleton", FindAceHonourDoubletonQueenOut, "432.AJ.432.32", "765.K4.54.54", "", false, Cursor::Plan, 0},

    {"a suit beside partner's king", FindSuitBesidePartnerKing, "2.54.432.A2", "3.K32.765.43", "", true, Cursor::Chosen, C},
    {"three shared suits without a master", FindSuitBesidePartnerKing, "2.54.432.32", "3.K32.765.54", "", false, Cursor::Chosen, 0},

    {"dummy's nine doubleton, the trump jack out", DummyNineDoubletonTrumpJackOut, "AKQ5432.2.2.2", "T9.432.54.54", "", true, Cursor::Chosen, 0},
    {"the trump jack ours", DummyNineDoubletonTrumpJackOut, "AKQJ432.2.2.2", "T9.432.54.54", "", false, Cursor::Chosen, 0},

    {"ace, king and queen dealt to the side", FindSuitSideDealtAKQ, "432.AK3.32.32", "765.Q2.54.54", "", true, Cursor::Plan, H},
    {"only ace and king dealt", FindSuitSideDealtAKQ, "432.AK3.32.32", "765.J2.54.54", "", false, Cursor::Plan, 0},

    {"five running hearts, partner void", FindRunningSuitOneHandVoid, "432.AKQJ2.32.32", "765..54.54", ".T9876543..", true, Cursor::Chosen, H},
    {"one heart still out", FindRunningSuitOneHandVoid, "432.AKQJ2.32.32", "765..54.54", ".T987654..", false, Cursor::Chosen, 0},

    {"ace-king doubleton opposite queen third", FindAKDoubletonPartnerQxx, "432.AK.432.32", "765.Q43.54.54", "", true, Cursor::Plan, H},
    {"ace-king doubleton opposite queen fourth", FindAKDoubletonPartnerQxx, "432.AK.432.32", "765.Q432.54.54", "", false, Cursor::Plan, 0},

    {"every ace and king, unblock the long clubs", UnblockOnClubs, "AK.AK.AKT9843.AK", "432.Q43.J52.432", "", true, Cursor::Plan, H},
    {"partner's clubs only a doubleton", UnblockOnClubs, "AK.AK.AKT9843.AK", "432.Q43.J5.432", "", false, Cursor::Plan, 0},

    {"a fresh low suit both hands hold", HasLowSideSuitBothHold, "AKQJT.K32.AKQ.AK", "5432.Q54.5432.32", "", true, Cursor::Chosen, 0},
    {"the leader's king-queen", HasLowSideSuitBothHold, "AKQJT.KQ2.AKQ.AK", "5432.J54.5432.32", "", false, Cursor::Chosen, 0},

    {"one heart out, partner void, trumps the long suit", LastHeartOutPartnerVoid, "32.54.32.32", "76..5432.5432", ".AKQJT98763..", true, Cursor::Chosen, H},
    {"two hearts out", LastHeartOutPartnerVoid, "32.54.32.32", "76..5432.5432", ".AKQJT9876..", false, Cursor::Chosen, H},

    {"the last lead's suit nearly out", LastLedSuitNearlyOut, "432.AK.32.32", "765.Q.54.54", ".JT9876543..", true, Cursor::Chosen, H},
    {"the last lead's suit, two still out", LastLedSuitNearlyOut, "432.AK.32.32", "765.Q.54.54", ".JT987654..", false, Cursor::Chosen, H},
};

} // namespace

TEST(LastResortSuitTests, EachRowDecidedByItsTest)
{
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.Name);
        NorthToLead(r);
        EXPECT_EQ(r.Test(), r.Yes);
        EXPECT_EQ(Left(r.Where), r.Suit);
        EXPECT_EQ(CurSeat, kNorth);
    }
}

TEST(LastResortSuitTests, FindersPutCurSuitBack)
{
    // A finder that scans by CurSuit leaves it where the caller had it,
    // except the ace-king-jack finder, which leaves the suit it found.
    for (bool (*t)() : {FindSplitAKSixCardSuit, FindRunningSuitOneHandVoid, TwoSuiterPlanOtherSuit, FindLeadTowardPartnerKing}) {
        NorthToLead(kRows[5]);
        CurSuit = kDiamonds;
        t();
        EXPECT_EQ(CurSuit, kDiamonds);
    }
}

TEST(LastResortSuitTests, UnblockSetsTheFifthCardAndThePlan)
{
    NorthToLead(kRows[48]);
    ASSERT_TRUE(UnblockOnClubs());
    EXPECT_EQ(ChosenCardIdx, 5);
    EXPECT_TRUE(PlanLeadF);
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
    EXPECT_EQ(ChosenSuit, kClubs);
}

TEST(LastResortSuitTests, RunningSuitMakesContractUsesTheRunningSuit)
{
    // The running hearts found by the finder are the suit counted; each
    // other suit's master is counted through the search for another master,
    // which leaves its suit in ChosenSuit: the spade ace, found last for the
    // minors. Without the running suit nothing is found.
    const Row yes{"", nullptr, "A432.AKQJT.A2.A2", "765..5432.5432", ".98765432..", true, Cursor::Chosen, H};
    NorthToLead(yes);
    RunningSuitMakesContract();
    EXPECT_EQ(ChosenSuit, kSpades);
    const Row none{"", nullptr, "A432.AKQJT.A2.A2", "765..5432.5432", ".9876543..", false, Cursor::Chosen, 0};
    NorthToLead(none);
    EXPECT_FALSE(RunningSuitMakesContract());
    EXPECT_EQ(ChosenSuit, 0);
}
