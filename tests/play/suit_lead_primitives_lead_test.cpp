#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_counts.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trick_one_tests.h"
#include "play/suit_leads/singleton_ruff_rules.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Deal {
    const char* South;
    const char* North;
    const char* East = "";
    const char* West = "";
    const char* Played = "";
    i32 Seat = 3;     // the seat on lead
    i32 LongMark = 0; // a suit marked as the North-South long suit
};

// South declares `call`, North is the dummy; the start of play is derived
// from the hands as dealt and `d.Seat` is on lead.
void Lead(const char* call, const Deal& d)
{
    SetContract(call, 3);
    PutHandInPlay(3, d.South);
    PutHandInPlay(1, d.North);
    PutHandInPlay(2, d.East);
    PutHandInPlay(4, d.West);
    SetPlayed(d.Played);
    PlayCounts = TPlayCountRec{};
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    if (DealState.TrumpSuit != 0)
        for (i32 k = 1; k <= 13 && PlayedCards[DealState.TrumpSuit][k].Rank != 0; ++k) ++TrumpsPlayedEW;
    ShowedOut = {};
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    if (d.LongMark != 0) LongSuitMarksNS.Suits[d.LongMark].Marked = true;
    WinningCard = TCardRec{};
    GoodTrumpHonours = false;
    SkipLongFitF = false;
    PlanSuits = {};
    PlanActiveF = PlanLeadF = false;
    LeadPlan = TLeadPlanRec{};
    SeatSuitMemo = TSeatSuitMemoRec{};
    LongFitSuit = 0;
    SetTrick({});
    SeatToPlay(d.Seat);
    DeriveStartOfPlay();
    TrickPos = 1;
}

} // namespace

TEST(LeadPrimitives, LengthsReadFromTheDeclaringSidesOtherHand)
{
    // South (declarer) holds five spades, North (dummy) three.
    const Deal south{"AK432.32.432.32", "765.AK4.765.765", "QJ.QJ5.AKQ.AKQJ4"};
    Lead("4s", south);
    EXPECT_EQ(HandSuitLenOf(1), 3);       // the declarer reads the dummy's length
    EXPECT_EQ(DeclSideTrumpLen(), 3);     // and the dummy's trumps
    PutHandInPlay(1, "65.AK4.765.765");   // a trump gone from the dummy since
    EXPECT_EQ(HandSuitLenOf(1), 3);       // the start-of-play length stays
    Deal north = south;
    north.Seat = 1;
    Lead("4s", north);
    EXPECT_EQ(HandSuitLenOf(1), 5);       // the dummy reads the declarer's length
    Deal east = south;
    east.Seat = 2;
    Lead("4s", east);
    EXPECT_EQ(DeclSideTrumpLen(), 2);     // a defender counts its own trumps
}

TEST(LeadPrimitives, MastersAndOutstandingCards)
{
    // South's ace of trumps and king of hearts (the ace gone) are masters;
    // North's ace of clubs is the dummy's only master.
    Lead("4s", {"A32.K2.32.5432", "54.43.A54.876", "", "", ".A.."});
    CurSuit = 4;
    ChosenSuit = 0;
    ASSERT_TRUE(FindMasterInAnySuit(false));
    EXPECT_EQ(ChosenSuit, 1);
    ASSERT_TRUE(FindMasterInAnySuit(true));
    EXPECT_EQ(ChosenSuit, 2);  // trumps skipped
    EXPECT_TRUE(HasMasterInAnySuit(true));
    EXPECT_EQ(CurSuit, 4);
    EXPECT_EQ(FindDummyMasterSuit(0), 3);
    EXPECT_EQ(FindDummyMasterSuit(3), 0);
    EXPECT_EQ(CurSuit, 4);
    EXPECT_EQ(CurSeat, 3);

    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool Want;
    } cases[] = {
        {"all the clubs out are the side's", "A32.K2.32.5432", "54.43.A.876", "..KQJT987654.", true},
        {"one club still out", "A32.K2.32.5432", "54.43.A.876", "..KQJT98765.", false},
        {"every club played", "A32.K2..5432", "54.43..876", "..AKQJT98765432.", true},
    };
    for (const Case& c : cases) {
        Lead("4s", {c.South, c.North, "", "", c.Played});
        CurSuit = 3;
        EXPECT_EQ(OppsHoldNoneOfSuit(), c.Want) << c.Name;
    }
}

TEST(TrumpHoldingTests, SixOrSevenCardHoldings)
{
    struct Case {
        const char* Name;
        Deal D;
        bool Want;
    } cases[] = {
        {"the declarer's king second, six hearts", {"2.AK5432.5432.32", "543.J2.A76.AK54"}, true},
        {"no honours marked good", {"2.AQ5432.5432.32", "543.J2.A76.AK54"}, false},
        {"the declarer held five", {"2.AK543.65432.32", "543.J2.A76.AK54"}, false},
        {"the dummy on lead reads the declarer's six", {"2.AK5432.5432.32", "543.J2.A76.AK54", "", "", "", 1}, true},
        {"a defender on lead", {"2.AK5432.5432.32", "543.J2.A76.AK54", "AK.Q6.KQJ.QJT98", "", "", 2}, false},
    };
    for (const Case& c : cases) {
        Lead("4s", c.D);
        CurSuit = 2;
        EXPECT_EQ(SuitFitSixOrSevenLong(), c.Want) << c.Name;
        EXPECT_EQ(CurSuit, 2) << c.Name;
    }
}

TEST(TrumpHoldingTests, HoldingBackInASixCardTrumpSuit)
{
    // Eight trumps, the declarer's six headed by the ace-king, East's queen out.
    const Deal base{"AK5432.2.5432.32", "76.J43.A76.AK54", "Q.AKQ5.KQJ.QJT98"};
    struct Case {
        const char* Name;
        Deal D;
        i32 DeclarerPlayed;
        bool Preset;
        bool Want;
    } cases[] = {
        {"nothing played yet", base, 0, false, true},
        {"the declarer has played", base, 1, false, false},
        {"East's ten is below the jack", {base.South, base.North, "T.AKQ5.KQJ.QJ987"}, 0, false, false},
        {"a seven-card trump fit", {"AK543.2.65432.32", base.North, base.East}, 0, false, false},
        {"a refusal keeps the flag", base, 1, true, false},
    };
    for (const Case& c : cases) {
        Lead("4s", c.D);
        PlayCounts.PlayedS = c.DeclarerPlayed;
        SkipLongFitF = c.Preset;
        EXPECT_EQ(TrumpFitHoldBackTest(), c.Want) << c.Name;
        EXPECT_EQ(SkipLongFitF, c.Want || c.Preset) << c.Name;
    }
    // With West shown out of trumps, the opponent after the declarer, the
    // test holds after the declarer has played too.
    Lead("4s", base);
    PlayCounts.PlayedS = 1;
    ShowedOutOf(4, 1) = true;
    EXPECT_TRUE(TrumpFitHoldBackTest());
}

TEST(TrumpHoldingTests, DrawingTheOpponentsTrumps)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool (*Test)();
        bool Want;
    } cases[] = {
        {"one trump out under the ace", "AK2.5.5432.5432", "Q43.AK.AK76.876", "T98765..", SideTopTrumpsDrawRest, true},
        {"the last trump is the ace", "K32.5.5432.5432", "Q54.AK.AK76.876", "T98765..", SideTopTrumpsDrawRest, false},
        {"two out, ace-king touching", "AK2.5.5432.5432", "543.AK.AK76.876", "T9876..", SideTopTrumpsDrawRest, true},
        {"two out, the king among them", "AQ2.5.5432.5432", "753.AK.AK64.876", "T9876..", SideTopTrumpsDrawRest, false},
        {"three out, ace-king-queen", "AKQ2.5.543.5432", "543.AK.AK76.876", "T98..", SideTopTrumpsDrawRest, true},
        {"three out, the queen among them", "AKJ2.5.543.5432", "753.AK.AK64.876", "T98..", SideTopTrumpsDrawRest, false},
        {"four out", "AKQ2.5.543.5432", "543.AK.AK76.876", "T9..", SideTopTrumpsDrawRest, false},
        {"the king out behind the ace-ten", "AT2.5.5432.5432", "J43.AK.AK76.876", "", TrumpAceTenHolding, true},
        {"the king played", "AT2.5.5432.5432", "J43.AK.AK76.876", "K..", TrumpAceTenHolding, false},
        {"partner's top trump below the ten", "AT2.5.5432.5432", "943.AK.AK76.876", "", TrumpAceTenHolding, false},
    };
    for (const Case& c : cases) {
        Lead("4s", {c.South, c.North, "", "", c.Played, 3, 1});
        CurSuit = 3;
        EXPECT_EQ(c.Test(), c.Want) << c.Name;
        EXPECT_EQ(CurSuit, 3) << c.Name;
    }
}

TEST(TrumpHoldingTests, LongSuitReadyOnceTrumpsAreCounted)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        i32 Mark;
        bool Want;
    } cases[] = {
        // Hearts: South's five to the ace-king-queen, North's doubleton.
        {"three trumps out under the ace", "AJ2.AKQ54.543.32", "543.32.AK76.876", "T987..", 2, true},
        {"the jack of trumps out", "A32.AKQ54.543.32", "654.32.AK76.875", "T987..", 2, false},
        {"hearts not marked long", "AJ2.AKQ54.543.32", "543.32.AK76.876", "T987..", 0, false},
        {"four out and one top winner", "AJ2.AKQ54.543.32", "543.32.AK76.876", "T98..", 2, false},
        {"four out under the ace-king", "AKJ.AKQ54.543.32", "543.32.AK76.876", "T98..", 2, true},
    };
    for (const Case& c : cases) {
        Lead("4s", {c.South, c.North, "", "", c.Played, 3, c.Mark});
        EXPECT_EQ(TrumpsCountedLongSuitReady(), c.Want) << c.Name;
    }
}

TEST(TrumpHoldingTests, SideSuitsAgainstTheTrumps)
{
    // Spades trumps: the dummy (North) holds three, South five.
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool (*Test)();
        bool Want;
    } cases[] = {
        {"four hearts opposite partner's void", "AK432.7654.32.3", "765..AK654.7654", "", ShortSuitOverTrumpsPartnerVoid, true},
        {"the side holds the master", "AK432.A654.32.3", "765..AK654.7654", "", ShortSuitOverTrumpsPartnerVoid, false},
        {"two hearts, under the trumps", "AK432.65.5432.3", "765..AK654.7654", "", ShortSuitOverTrumpsPartnerVoid, false},
        {"three hearts, low second card", "AK432.765.432.32", "765..AK654.7654", "", SuitNearTrumpLenPartnerVoid, true},
        {"the queen second", "AK432.KQ5.432.32", "765..AK654.7654", "", SuitNearTrumpLenPartnerVoid, false},
        {"a void under partner's low clubs", "AK432.7654..5432", "765.2.T32.765432", "", CanRuffPartnersSuit, true},
        {"partner's jack", "AK432.7654..5432", "765.2.J32.765432", "", CanRuffPartnersSuit, false},
        {"partner longer than the trumps", "AK432.7654..5432", "7.2.T765432.5432", "", CanRuffPartnersSuit, false},
        {"the last club, partner with a trump", "AK432.7654.2.432", "765.AKQ32..AKQJT", "..AKQJT9876543.", FindLastOutstandingCardSuit, true},
        {"partner out of trumps", "AK432.7654.2.432", ".AKQJ32..AKQJT65", "..AKQJT9876543.", FindLastOutstandingCardSuit, false},
    };
    for (const Case& c : cases) {
        Lead("4s", {c.South, c.North, "", "", c.Played});
        CurSuit = 4;
        ChosenSuit = 0;
        EXPECT_EQ(c.Test(), c.Want) << c.Name;
        EXPECT_EQ(CurSuit, 4) << c.Name;
        if (c.Test == FindLastOutstandingCardSuit) {
            EXPECT_EQ(ChosenSuit, c.Want ? 3 : 0) << c.Name;
        }
    }
}

TEST(SingletonLeadFinders, SingletonsTowardPartner)
{
    struct Case {
        const char* Name;
        bool (*Find)();
        const char* South;
        const char* North;
        const char* Played;
        i32 Want;
    } cases[] = {
        {"a singleton jack toward partner's queen-ten", FindSingletonTenToPartner, "AK432.J.5432.432", "765.QT2.AK76.765", ".A98765..", 2},
        {"nine cards seen only", FindSingletonTenToPartner, "AK432.J.5432.432", "765.QT2.AK76.765", ".A9876..", 0},
        {"a singleton toward partner's queen-jack-ten", FindSingletonToPartnerLongSuit, "AK432.2.5432.432", "765.QJT53.AK6.76", ".A98..", 2},
        {"partner's third card low", FindSingletonToPartnerLongSuit, "AK432.2.5432.432", "765.QJ543.AK6.76", ".A98..", 0},
        {"partner's singleton ace beside a low one", FindPartnerSingletonPair, "AK432.543.K54.32", "QJT98765.A.2.76", "", 2},
        {"the other singleton is a master too", FindPartnerSingletonPair, "AK432.543.K54.32", "QJT98765.A.A.76", "", 0},
        {"the last singleton winner is taken", FindPartnerSingletonPair, "AK432.543.K54.32", "QJT98765.A.A.2", "", 3},
    };
    for (const Case& c : cases) {
        Lead("4s", {c.South, c.North, "", "", c.Played});
        CurSuit = 4;
        ChosenSuit = 0;
        EXPECT_EQ(c.Find() ? ChosenSuit : 0, c.Want) << c.Name;
        EXPECT_EQ(CurSuit, 4) << c.Name;
    }
}

TEST(SingletonLeadFinders, ChoosingAmongSingletons)
{
    struct Case {
        const char* Name;
        const char* South;
        i32 WantOwn;
        i32 WantPartners;
    } cases[] = {
        {"three singletons: the middle one", "AKQJ9876.2.3.4", 3, 0},
        {"two singletons: the first", "AKQJ98765.2.43.5", 2, 0},
        {"one singleton", "AKQJ9876.2.543.", 0, 0},
    };
    for (const Case& c : cases) {
        Lead("4s", {c.South, "5432.A.K.QJ98765"});
        EXPECT_EQ(SecondSingletonSuit(false), c.WantOwn) << c.Name;
        EXPECT_EQ(SecondSingletonSuit(true), 2) << c.Name;  // partner's hearts and clubs: the first
        EXPECT_EQ(CurSeat, 3) << c.Name;
    }

    struct Pick {
        const char* Name;
        const char* South;
        const char* North;
        i32 Want;
    } picks[] = {
        {"the singleton under partner's ace", "AK432.2.5432.432", "765.AQ5.K76.7654", 2},
        {"partner runs the suit alone", "AK432.2.5432.432", "765.AK5.K76.7654", 0},
        {"partner holds a single card", "AK432.2.5432.432", "765.A.K7654.7654", 0},
        {"the suit the side holds more of", "AK43.2.3.T987654", "765.A54.A5432.KQ", 3},
        {"partner's second singleton suit fails", "AK43.2.3.T987654", "765.A54.K5432.AQ", 2},
    };
    for (const Pick& c : picks) {
        Lead("4s", {c.South, c.North});
        CurSuit = 4;
        ChosenSuit = 0;
        EXPECT_EQ(PickSingletonSuit() ? ChosenSuit : 0, c.Want) << c.Name;
        EXPECT_EQ(CurSuit, 4) << c.Name;
    }
}

TEST(SingletonLeadFinders, TwoSuitedRuffingPlan)
{
    // South holds trumps and seven hearts to the ace-king, North no heart.
    Lead("4s", {"AQ32.AK65432..", "7654..AK76.8765"});
    ChosenSuit = 0;
    ASSERT_TRUE(TwoSuiterRuffPlan());
    EXPECT_EQ(ChosenSuit, 2);  // trumps come first, so the side suit
    EXPECT_EQ(SeatSuitMemo.Seat, 1);
    EXPECT_EQ(SeatSuitMemo.Suit, 1);
    EXPECT_EQ(PlanSuits[0], 3);  // South's first void, where North holds cards
    EXPECT_TRUE(PlanActiveF);
    EXPECT_EQ(LeadPlan.DeclSeat, 1);
    EXPECT_EQ(LeadPlan.DeclSuit, 3);
    // Three trumps gone: the plan is on trumps.
    Lead("4s", {"AQ32.AK65432..", "7654..AK76.8765", "", "", "KJT.."});
    ASSERT_TRUE(TwoSuiterRuffPlan());
    EXPECT_EQ(PlanSuits[0], 1);
    // North holding a heart: no plan.
    Lead("4s", {"AQ32.AK65432..", "765.7.AK76.8765"});
    EXPECT_FALSE(TwoSuiterRuffPlan());
}

TEST(SingletonLeadRules, SingletonRuffRulesByWhoLeadsAndTheLevel)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        i32 Seat;
        bool Advanced;
        bool HoldBack;
        const char* Want;
    } cases[] = {
        // North (the dummy) leads its singleton under South's ace-king.
        {"the dummy's singleton under partner's winner", "AK432.AK3.543.32", "765.2.AK76.87654", 1, false, false, "H2"},
        {"the declarer is not on this rule", "765.2.AK76.87654", "AK432.AK3.543.32", 3, false, false, "none"},
        // South void in clubs: North leads into the void while the fit is held back.
        {"into partner's void, lowest", "AK432.AK3..65432", "765.2.Q32.AKJ87", 1, true, true, "C2"},
        {"into partner's void, the master on top", "AK432.AK3..65432", "765.2.A32.KQJ87", 1, true, true, "CA"},
        {"below the advanced level the void rule waits", "AK432.AK3..65432", "765.2.Q32.AKJ87", 1, false, true, "H2"},
    };
    for (const Case& c : cases) {
        Lead("4s", {c.South, c.North, "", "", "", c.Seat});
        Prefs.Advanced = c.Advanced ? 1 : 0;
        SkipLongFitF = c.HoldBack;
        CurSuit = 4;
        bool Done = false;
        SingletonRuffRules(Done);
        EXPECT_EQ(ChosenLeadOf(c.Seat, Done), c.Want) << c.Name;
        EXPECT_EQ(CurSuit, 4) << c.Name;
    }
}

TEST(SingletonLeadRules, LeadTowardPartnersVoid)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Played;
        const char* Want;
    } cases[] = {
        {"a low heart into the void", "AK432.7654.32.32", "", "H4"},
        {"touching tops under the ace played", "AK432.KQ54.32.32", ".A..", "HK"},
        {"touching tops with none played", "AK432.KQ54.32.32", "", "H4"},
    };
    for (const Case& c : cases) {
        Lead("4s", {c.South, "765..AK76.876543", "", "", c.Played});
        CurSuit = 4;
        bool Done = false;
        LeadTowardPartnerVoidRule(Done);
        EXPECT_EQ(ChosenLeadOf(3, Done), c.Want) << c.Name;
        EXPECT_EQ(CurSuit, 2) << c.Name;  // left on the suit led from
    }
}

TEST(SingletonLeadFinders, SingletonsInTheSidesLongSuit)
{
    struct Case {
        const char* Name;
        bool (*Find)();
        const char* South;
        const char* North;
        i32 Entry;
        i32 Want;
    } cases[] = {
        {"partner's singleton ace in the long suit", FindPartnerSingletonWinnerLongSuit, "AK43.KT5432.32.2", "765.A.A5432.6543", 4, 2},
        {"the entry suit itself is passed over", FindPartnerSingletonWinnerLongSuit, "AK43.KT5432.32.2", "765.A.A5432.6543", 2, 0},
        {"a singleton king, partner's ace-queen-jack", FindSingletonHonourInLongSuit, "AK432.K.5432.432", "765.AQJ5432.A.65", 4, 2},
        {"the jack out", FindSingletonHonourInLongSuit, "AK432.K.5432.432", "765.AQT5432.A.65", 4, 0},
        // South's singletons: hearts under North's ace and a low card, clubs
        // under North's queen; the two suits are compared.
        {"the singleton under partner's ace and a low card", PickSingletonOfTwo, "AKQ4.2.3.T987654", "765.A54.Q54.KQJ", 4, 2},
        {"partner's ace alone", PickSingletonOfTwo, "AKQ4.2.3.T987654", "765.A.Q5432.KQJ", 4, 0},
    };
    for (const Case& c : cases) {
        Lead("4s", {c.South, c.North, "", "", "", 3, 2});
        CurSuit = c.Entry;
        ChosenSuit = 0;
        PlanLeadF = false;
        EXPECT_EQ(c.Find() ? ChosenSuit : 0, c.Want) << c.Name;
        EXPECT_EQ(CurSuit, c.Entry) << c.Name;
        EXPECT_EQ(CurSeat, 3) << c.Name;
        if (c.Find == FindSingletonHonourInLongSuit) {
            EXPECT_EQ(PlanLeadF, c.Want != 0) << c.Name;
        }
    }
}

TEST(SingletonLeadFinders, PartnerTwoSuitedPlanHoldsTrumps)
{
    // North holds trumps and hearts, hearts marked as the side's long suit.
    Lead("4s", {"AK32.32.5432.432", "7654.AKQJT98..", "", "", "", 3, 2});
    CurSuit = 4;
    ASSERT_TRUE(PartnerTwoSuiterRuffPlan());
    EXPECT_EQ(CurSuit, 2);  // left on partner's side suit
    EXPECT_EQ(CurSeat, 3);
    EXPECT_EQ(PlanSuits[0], 1);
    EXPECT_TRUE(PlanHoldF && RuffPlanF && PlanActiveF);
    // Three suits in partner's hand: no plan.
    Lead("4s", {"AK32.32.5432.432", "7654.AKQJT9.8.", "", "", "", 3, 2});
    EXPECT_FALSE(PartnerTwoSuiterRuffPlan());
}
