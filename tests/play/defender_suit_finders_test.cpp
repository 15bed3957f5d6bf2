// The defender's suit finders and tests of the dummy's holding: South
// declares with North the dummy, East is on lead, and each row sets the
// dummy's and East's cards (and what was played) that decide the finder.
#include <gtest/gtest.h>

#include "core/state.h"
#include "play/predicates/defender_suit_finders.h"
#include "play/predicates/lead_dummy_holding_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    bool (*Find)();
    const char* Call;
    const char* North;
    const char* East;
    const char* Played;
    i32 Cur;    // CurSuit on entry
    i32 Avoid;  // AvoidSuit
    i32 Bid;    // a suit named in the auction, 0 none
    i32 Want;   // ChosenSuit after; 0 when the finder answers false
};

void EastOnLead(const Row& r)
{
    SetTable({r.Call, kSouth, {r.North, r.East, "", ""}, r.Played, {}, kEast});
    AvoidSuit = r.Avoid;
    AuctionSuit1 = r.Bid;
    AuctionSuit2 = AuctionSuit3 = AuctionSuit4 = 0;
    OpeningLd = TOpeningLdRec{};
    PlanSuits = {};
    LeadPlan = TLeadPlanRec{};
    CurSuit = r.Cur;
    ChosenSuit = 0;
}

void RunRows(const Row* rows, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.Name);
        EastOnLead(r);
        EXPECT_EQ(r.Find(), r.Want != 0);
        EXPECT_EQ(ChosenSuit, r.Want);
        EXPECT_EQ(CurSuit, r.Cur);
    }
}

constexpr const char* kDummy = "K54.A32.876.A432";
constexpr const char* kEastHand = "T96.K54.QJ2.K65";

} // namespace

TEST(DefenderSuitFinders, HoldingsAgainstDummyLowCards)
{
    const Row rows[] = {
        {"ten-high three under the dummy's king third", FindUnbidSuitVsDummyKxx, "4h", kDummy, kEastHand, "", 0, 0, 0, kSpades},
        {"jack-high three is too strong", FindUnbidSuitVsDummyKxx, "4h", kDummy, "J96.K54.QJ2.K65", "", 0, 0, 0, 0},
        {"CurSuit passed over", FindUnbidSuitVsDummyKxx, "4h", kDummy, kEastHand, "", kSpades, 0, 0, 0},
        {"a bid suit passed over", FindUnbidSuitVsDummyKxx, "4h", kDummy, kEastHand, "", 0, 0, kSpades, 0},
        {"the dummy's queen second", FindUnbidSuitVsDummyKxx, "4h", "KQ4.A32.876.A432", kEastHand, "", 0, 0, 0, 0},
        {"dealt jack doubleton", FindSmallDoubletonSideSuit, "4h", kDummy, "J5.K54.QJ32.K652", "", 0, 0, 0, kSpades},
        {"dealt queen doubleton", FindSmallDoubletonSideSuit, "4h", kDummy, "Q5.K54.QJ32.K652", "", 0, 0, 0, 0},
        {"doubleton in AvoidSuit", FindSmallDoubletonSideSuit, "4h", kDummy, "J5.K54.QJ32.K652", "", 0, kSpades, 0, 0},
        {"the dummy's ace with a small second", FindDummyAceSmallSuit, "4h", "A5.A32.87654.432", kEastHand, "", 0, 0, 0, kSpades},
        {"the dummy's ace-ten", FindDummyAceSmallSuit, "4h", "AT.A32.87654.432", kEastHand, "", 0, 0, 0, 0},
        {"ace-small in AvoidSuit", FindDummyAceSmallSuit, "4h", "A5.A32.87654.432", kEastHand, "", 0, kSpades, 0, 0},
        {"ace-small in the dummy's long suit", FindDummyAceSmallSuit, "4h", "5.A32.A7654.432", kEastHand, "", 0, 0, 0, 0},
        {"honour-four with the two", FindHonourFourWithDeuceSuit, "4h", "T74.A32.876.A432", "Q852.K5.J43.K65", "", 0, 0, 0, kSpades},
        {"fourth card the three", FindHonourFourWithDeuceSuit, "4h", "T74.A32.876.A432", "Q853.K5.J42.K65", "", 0, 0, 0, 0},
        {"honour-four in a bid suit", FindHonourFourWithDeuceSuit, "4h", "T74.A32.876.A432", "Q852.K5.J43.K65", "", 0, 0, kSpades, 0},
        {"king over the dummy's queen third", FindHonourSuitOverDummyQxx, "4h", "Q74.A32.876.A432", "K5.K54.QJ32.K652", "", 0, 0, 0, kSpades},
        {"a singleton king", FindHonourSuitOverDummyQxx, "4h", "Q74.A32.876.A432", "K.K54.QJ32.K652", "", 0, 0, 0, 0},
        {"the dummy's ace doubleton", FindDummyAceDoubletonSuit, "4h", "A7.A32.8765.Q432", kEastHand, "", 0, 0, 0, kSpades},
        {"the dummy's ace doubleton of trumps passed over", FindDummyAceDoubletonSuit, "4h", "K7.A3.8765.Q432", kEastHand, "", 0, 0, 0, 0},
        {"thirteen with the played cards", FindSuitOnlyDummyAndSelfHold, "4h", "AK7.A32.876.A43", "QJ65.K54.QJ2.K6", "T98432...", 0, 0, 0, kSpades},
        {"one spade unseen", FindSuitOnlyDummyAndSelfHold, "4h", "AK7.A32.876.A43", "QJ65.K54.QJ2.K6", "T9843...", 0, 0, 0, 0},
        {"five-card suit over the dummy's four, dummy void elsewhere", FindLongSuitVsDummyWithVoid, "4h", "8765.A32.87654.", "AKQJ9.5.K2.KQJ5", "", 0, 0, 0, kSpades},
        {"no void in the dummy", FindLongSuitVsDummyWithVoid, "4h", "8765.A32.8765.2", "AKQJ9.5.K2.KQJ5", "", 0, 0, 0, 0},
        {"the dummy out of trumps", FindLongSuitVsDummyWithVoid, "4h", "8765..876543.2", "AKQJ9.5.K2.KQJ5", "", 0, 0, 0, 0},
    };
    RunRows(rows, std::size(rows));
}

TEST(DefenderSuitFinders, HoldingsAgainstDummyHonours)
{
    const Row rows[] = {
        {"nine-eight-seven under the dummy's K-J", FindThreeCardSuitVsDummyTwoHonours, "4h", "KJ5.A32.876.A432", "987.K54.QJ2.K65", "", 0, 0, 0, kSpades},
        {"nine-eight-six is refused", FindThreeCardSuitVsDummyTwoHonours, "4h", "KJ5.A32.876.A432", "986.K54.QJ2.K65", "", 0, 0, 0, 0},
        {"ten-high three", FindThreeCardSuitVsDummyTwoHonours, "4h", "KJ5.A32.876.A432", "T86.K54.QJ2.K65", "", 0, 0, 0, kSpades},
        {"a card of the suit played", FindThreeCardSuitVsDummyTwoHonours, "4h", "KJ5.A32.876.A432", "987.K54.QJ2.K65", "2...", 0, 0, 0, 0},
        {"under the dummy's king third", [] { return FindSuitUnderDummyTopRank(kKing); }, "4h", kDummy, kEastHand, "", 0, 0, 0, kSpades},
        {"no queen third in the dummy", [] { return FindSuitUnderDummyTopRank(kQueen); }, "4h", kDummy, kEastHand, "", 0, 0, 0, 0},
        {"king against the dummy's three", FindKingSuitVsDummyThree, "4h", "654.A32.876.A432", "K96.K54.QJ2.765", "", 0, 0, 0, kSpades},
        {"king in AvoidSuit", FindKingSuitVsDummyThree, "4h", "654.A32.876.A432", "K96.K54.QJ2.765", "", 0, kSpades, 0, 0},
        {"queen second under the dummy's A-J", FindQueenSecondVsDummyAJ, "4h", "AJ5.A32.876.432", "KQ6.K54.Q32.K65", "", 0, 0, 0, kSpades},
        {"two aces dealt", FindQueenSecondVsDummyAJ, "4h", "AJ5.K32.876.432", "KQ6.A54.A32.K65", "", 0, 0, 0, 0},
        {"the dummy's ten third", FindQueenSecondVsDummyAJ, "4h", "AJT.A32.876.432", "KQ6.K54.Q32.K65", "", 0, 0, 0, 0},
        {"ace-queen of trumps", FindAQSuitKingUnplayed, "4h", "654.732.876.A432", "5.AQ4.432.K65", "", 0, 0, 0, kHearts},
        {"the king the highest played", FindAQSuitKingUnplayed, "4h", "654.732.876.A432", "5.AQ4.432.K65", ".K..", 0, 0, 0, 0},
        {"spots against spots", FindSpotSuitVsDummySpots, "4h", "654.A32.T76.A432", "987.K54.QJ2.K65", "", 0, 0, 0, kSpades},
        {"a ten-high three", FindSpotSuitVsDummySpots, "4h", "654.A32.T76.A432", "T87.K54.QJ2.K65", "", 0, 0, 0, 0},
        {"a master in CurSuit itself", [] { return FindAnyMasterSuit(false); }, "4h", "K54.A32.876.Q432", "A5.K54.QJ2.A65", "", kSpades, 0, 0, kSpades},
        {"CurSuit skipped", [] { return FindAnyMasterSuit(true); }, "4h", "K54.A32.876.Q432", "A5.K54.QJ2.A65", "", kSpades, 0, 0, kDiamonds},
        {"king over the dummy's queen, dummy weak in clubs", FindKingOverDummyQueenSuit, "4h", "Q74.A32.876.A432", "K5.K54.QJ2.765", "", 0, 0, 0, kSpades},
        {"the dummy strong in every other suit", FindKingOverDummyQueenSuit, "4h", "Q74.A32.A76.A432", "K5.K54.QJ2.765", "", 0, 0, 0, 0},
        {"short and untouched against the dummy's length", FindShortUnplayedSuitVsDummyLength, "4h", "8764.A32.876.A43", "95.K54.QJ32.K652", "", 0, 0, 0, kSpades},
        {"jack doubleton", FindShortUnplayedSuitVsDummyLength, "4h", "8764.A32.876.A43", "J5.K54.QJ32.K652", "", 0, 0, 0, 0},
        {"three in sequence", FindTopSequenceSuitVsDummy, "4h", "A54.A32.876.A432", "QJT5.K54.432.K65", "", 0, 0, 0, kSpades},
        {"a broken sequence", FindTopSequenceSuitVsDummy, "4h", "A54.A32.876.A432", "QJ95.K54.432.K65", "", 0, 0, 0, 0},
        {"touching honours", FindTouchingHonoursSuitVsDummy, "4h", "A54.A32.876.A432", "KQ5.K54.432.K65", "", 0, 0, 0, kSpades},
        {"the dummy's jack second", FindTouchingHonoursSuitVsDummy, "4h", "AJ4.A32.876.A432", "KQ5.K54.432.K65", "", 0, 0, 0, 0},
        {"unbid low suit against a short dummy", FindUnbidLowSuitVsDummyShort, "4h", "Q74.A32.876.A432", "95.K54.QJ32.K652", "", 0, 0, 0, kSpades},
        {"the low suit bid", FindUnbidLowSuitVsDummyShort, "4h", "Q74.A32.876.A432", "95.K54.QJ32.K652", "", 0, 0, kSpades, 0},
        {"second card over the dummy's second", FindSecondOverDummySecondSuit, "4h", "A74.A32.876.A432", "KJ5.K54.432.765", "", 0, 0, 0, kSpades},
        {"second card under the dummy's second", FindSecondOverDummySecondSuit, "4h", "AJ4.A32.876.A432", "KT5.K54.432.765", "", 0, 0, 0, 0},
    };
    RunRows(rows, std::size(rows));
}

TEST(DefenderSuitFinders, RuffsMastersAndPlans)
{
    const Row rows[] = {
        {"a held suit the dummy cannot ruff", FindHeldSuitDummyCannotRuff, "4h", "K54.A32.876.", "5.K54.QJ2.K65", "", 0, 0, 0, kSpades},
        {"only the suit the dummy ruffs", FindHeldSuitDummyCannotRuff, "4h", "K54.A32.876.", "...K65", "", 0, 0, 0, 0},
        {"a strong four-card suit", FindStrongFourCardSideSuit, "4h", kDummy, "QT65.K54.J32.K65", "", 0, 0, 0, kSpades},
        {"the dummy void and out of trumps", FindSuitDummyVoidNoTrumps, "4h", "K5432..876543.", "5.K54.QJ2.K65", "", 0, 0, 0, kDiamonds},
        {"the dummy void with a trump", FindSuitDummyVoidNoTrumps, "4h", "K5432.2.876543.", "5.K54.QJ2.K65", "", 0, 0, 0, 0},
        {"top over the dummy's top", FindSuitTopOverDummyTop, "4h", kDummy, "A5.K54.QJ2.765", "", 0, 0, 0, kSpades},
        {"CurSuit passed over", FindSuitTopOverDummyTop, "4h", kDummy, "A5.K54.QJ2.765", "", kSpades, 0, 0, kClubs},
    };
    RunRows(rows, std::size(rows));
}

TEST(DefenderSuitFinders, ShowOutsAndTheOpeningLead)
{
    // An opponent has shown out of spades with trumps still out: the top
    // card over the dummy's is not cashed there.
    EastOnLead({"", nullptr, "4h", kDummy, "A5.K54.QJ2.765", "", 0, 0, 0, 0});
    ShowedOutOf(kSouth, kSpades) = true;
    EXPECT_TRUE(FindSuitTopOverDummyTop());
    EXPECT_EQ(ChosenSuit, kClubs);

    // The opening lead's suit is passed over.
    EastOnLead({"", nullptr, "4h", kDummy, "QT65.K54.J32.K65", "", 0, 0, 0, 0});
    OpeningLd.Suit = kSpades;
    EXPECT_FALSE(FindStrongFourCardSideSuit());
    EXPECT_EQ(ChosenSuit, 0);
}

TEST(DefenderSuitFinders, DealtDoubletonNowSingleton)
{
    // East was dealt J-5 of spades and has played the jack.
    EastOnLead({"", nullptr, "4h", kDummy, "5.K54.QJ32.K652", "J...", 0, 0, 0, 0});
    BidHand[kSpades][1].Rank = kJack;
    BidHand[kSpades][2].Rank = kFive;
    EXPECT_TRUE(FindDoubletonNowSingleton());
    EXPECT_EQ(ChosenSuit, kSpades);

    // Still both cards held: no doubleton has become a singleton.
    EastOnLead({"", nullptr, "4h", kDummy, "J5.K54.QJ32.K652", "", 0, 0, 0, 0});
    EXPECT_FALSE(FindDoubletonNowSingleton());
}

TEST(DefenderSuitFinders, KQxPlanAgainstDummyLow)
{
    EastOnLead({"", nullptr, "4h", "T74.A32.876.A432", "KQ5.K54.J32.765", "", 0, 0, 0, 0});
    EXPECT_TRUE(PlanKQxSuitVsDummyLow());
    EXPECT_EQ(ChosenSuit, kSpades);
    EXPECT_EQ(PlanSuits[1], kSpades);
    EXPECT_EQ(LeadPlan.DefSuit, kSpades);
    EXPECT_EQ(LeadPlan.DefSeat, kEast);

    // K-Q-x-x is not K-Q and one more; nothing is planned.
    EastOnLead({"", nullptr, "4h", "T74.A32.876.A432", "KQ52.K54.J32.76", "", 0, 0, 0, 0});
    EXPECT_FALSE(PlanKQxSuitVsDummyLow());
    EXPECT_EQ(PlanSuits[1], 0);
    EXPECT_EQ(LeadPlan.DefSeat, 0);
}

TEST(DefenderSuitFinders, DummyHoldingTests)
{
    struct Case {
        const char* Name;
        bool (*Test)();
        const char* North;
        const char* East;
        const char* Played;
        i32 Cur;
        bool Want;
    } cases[] = {
        {"two A-K-Q suits, East's trump queen", DummyTwoAKQSuitsOwnTrumpQueen, "AKQ.5432.AKQ.432", "5.Q76.J32.T987", "", 0, true},
        {"only one A-K-Q suit", DummyTwoAKQSuitsOwnTrumpQueen, "AKQ.5432.AKJ.432", "5.Q76.J32.T987", "", 0, false},
        {"ace over the dummy's queen-high six", AceOverDummyLongSuitUnplayed, "QT8765.32.87.A2", "AJ2.K54.Q32.K65", "", 0, true},
        {"ace's second below the dummy's", AceOverDummyLongSuitUnplayed, "QT8765.32.87.A2", "A92.K54.Q32.K65", "", 0, false},
        {"the long suit touched", AceOverDummyLongSuitUnplayed, "QT8765.32.87.A2", "AJ2.K54.Q32.K65", "4...", 0, false},
        {"guarded king against the dummy's ace", HasGuardedKingVsDummyAce, "A54.A32.876.432", "K6.K54.QJ2.K65", "", 0, true},
        {"bare king", HasGuardedKingVsDummyAce, "A54.A32.876.432", "K.K54.QJ2.K65", "", 0, false},
        {"master over the dummy's singleton", MasterVsDummySingletonTest, "QJT8765.K32.4.32", "AK.954.A32.K765", "", kClubs, true},
        {"trumps headed by the ten", MasterVsDummySingletonTest, "QJT8765.K32.4.32", "AK.T54.A32.K765", "", kClubs, false},
        {"a stopper everywhere", DummyStopsEverySuit, "Q54.K3.A8765.A32", kEastHand, "", 0, true},
        {"a side void with trumps", DummyStopsEverySuit, "Q54.K3.A87654.", kEastHand, "", 0, true},
        {"void in trumps", DummyStopsEverySuit, "Q54..A87654.A32", kEastHand, "", 0, false},
        {"one outside master", DummyHasOneOutsideMaster, "QJ9876.32.A4.32", "AK532.54.32.K65", "", 0, true},
        {"a trump master makes two", DummyHasOneOutsideMaster, "QJ9876.A2.A4.32", "AK532.54.32.K65", "", 0, false},
        {"ace over the dummy's long suit", AceOverDummyHonourLongSuit, "KJ9876.32.A4.32", "A5.K54.Q32.K65", "", kSpades, true},
        {"CurSuit not the dummy's long suit", AceOverDummyHonourLongSuit, "KJ9876.32.A4.32", "A5.K54.Q32.K65", "", kClubs, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastOnLead({c.Name, nullptr, "4h", c.North, c.East, c.Played, c.Cur, 0, 0, 0});
        EXPECT_EQ(c.Test(), c.Want);
        EXPECT_EQ(CurSuit, c.Cur);
        EXPECT_EQ(CurSeat, kEast);
    }
    EastOnLead({"", nullptr, "4h", "QJ9876.32.A4.32", "AK532.54.32.K65", "", 0, 0, 0, 0});
    ASSERT_TRUE(DummyHasOneOutsideMaster());
    EXPECT_EQ(ChosenSuit, kClubs);
}
