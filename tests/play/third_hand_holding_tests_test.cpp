// The defenders' third-hand questions about the suit led, dummy's holding
// and the side suits, and the plans they record, on tricks in progress: West
// leads, dummy (North) plays second and East, the defender, is third.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/play_state.h"
#include "play/defence_leads/defence_leads.h"
#include "play/predicates/third_fourth_services.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/third_hand/third_hand_holding_tests.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct HoldingCase {
    const char* Name;
    Table T;
    std::function<bool()> Test;
    bool Want;
    i32 WantChosen = -1;  // -1: ChosenSuit not checked
    std::function<void()> Setup = nullptr;
};

void RunCases(const std::vector<HoldingCase>& cases)
{
    for (const HoldingCase& c : cases) {
        SetTable(c.T);
        OpeningLd = TOpeningLdRec{};
        ShortWeakSuit = 0;
        LeadCard = CurrentTrick[1];
        CurSuit = CurrentTrick[1].Suit;  // as the third-hand rules call them
        ChosenSuit = 0;
        AuctionSuit1 = AuctionSuit2 = AuctionSuit3 = AuctionSuit4 = 0;
        LeadPlan.DefSuit = LeadPlan.DefSeat = 0;
        LeadPlan.DefMark = false;
        if (c.Setup) c.Setup();
        const i32 seat = CurSeat, suit = CurSuit;
        EXPECT_EQ(c.Test(), c.Want) << c.Name;
        if (c.WantChosen >= 0) {
            EXPECT_EQ(ChosenSuit, c.WantChosen) << c.Name;
        }
        EXPECT_EQ(CurSeat, seat) << c.Name;
        EXPECT_EQ(CurSuit, suit) << c.Name;
    }
}

// Spades are trumps, South declares; West has led a heart and dummy followed.
const Trick kHeartLed{{4, "H7"}, {1, "H3"}};

} // namespace

TEST(ThirdHandHoldingTests, TrickAndCountOfTheSuitLed)
{
    RunCases({
        {"nine hearts between dummy and the defender",
         {"4s", 3, {"AK2.QJ654.K3.A43", "543.AT92.98.T987", "QJ976.K.AQ54.K52", "T8.8.JT762.QJ6"}, "", kHeartLed, 2},
         LongFitCountOrDeuceLead, true},
        {"eight hearts are not enough under a seven",
         {"4s", 3, {"AK2.QJ5.K32.A543", "543.AT92.98.T987", "QJ976.K4.AQ54.K2", "T8.86.JT76.QJ6"}, "", kHeartLed, 2},
         LongFitCountOrDeuceLead, false},
        {"eight hearts are enough under a led two",
         {"4s", 3, {"AK2.QJ54.K32.A54", "543.AT97.98.T987", "QJ976.K.AQ54.K6", "T8.86.JT76.QJ32"}, "",
          {{4, "H2"}, {1, "H3"}}, 2},
         LongFitCountOrDeuceLead, true},
        {"dummy showed out: no count at all",
         {"4s", 3, {"AK32..K32.A5432", "54.AT9542.98.T98", "QJ976.KQJ.AQ54.K", "T8.86.JT76.QJ76"}, "",
          {{4, "H7"}, {1, "D2"}}, 2},
         LongFitCountOrDeuceLead, false},
        // Rule of eleven on the seven: the defender's A-T, dummy's queen
        // and nothing else above it seen, so one card (the nine) is unseen.
        {"rule of eleven: one card unseen, defender's three headed by the ace",
         {"4s", 3, {"AK2.Q.K32.A5432", "543.AT2.98.T987", "QJ976.954.AQ54.K", "T8.KJ86.JT76.QJ"}, "", kHeartLed, 2},
         RuleOfElevenOneUnseen, true},
        {"rule of eleven: nothing unseen",
         {"4s", 3, {"AK2.Q.K32.A5432", "543.AT9.98.T987", "QJ976.542.AQ54.K", "T8.KJ86.JT76.QJ"}, "", kHeartLed, 2},
         RuleOfElevenOneUnseen, false},
        {"rule of eleven never holds on a led jack",
         {"4s", 3, {"AK2.Q.K32.A5432", "543.AT2.98.T987", "QJ976.954.AQ54.K", "T8.K986.JT76.QJ"}, "",
          {{4, "HJ"}, {1, "H3"}}, 2},
         RuleOfElevenOneUnseen, false},
        {"partner renews the king he led first, the queen is the defender's top",
         {"4s", 3, {"AK2.J3.K32.A543", "543.Q92.98.T987", "QJ976.54.AQ54.K", "T8.AK876.JT76.Q"}, ".T",
          {{4, "HA"}, {1, "H3"}}, 2},
         PartnerRenewedHonourLead, true, -1, [] { OpeningLd = {4, kKing, kHearts, 'W'}; }},
        {"no renewal to a defender who holds the king",
         {"4s", 3, {"AK2.J3.K32.A543", "543.K92.98.T987", "QJ976.54.AQ54.K", "T8.AQ876.JT76.Q"}, ".T",
          {{4, "HA"}, {1, "H3"}}, 2},
         PartnerRenewedHonourLead, false, -1, [] { OpeningLd = {4, kAce, kHearts, 'W'}; }},
        {"jack-ten under partner's queen",
         {"4s", 3, {"AK2.A3.K32.A5432", "543.JT9.98.T987", "QJ976.K54.AQ54.K", "T8.Q876.JT76.QJ"}, "",
          {{4, "HQ"}, {1, "H3"}}, 2},
         SuitFullyCountedOrJTUnderQ, true},
        {"queen led, the defender's second card not the ten",
         {"4s", 3, {"AK2.A3.K32.A5432", "543.J92.98.T987", "QJ976.K54.AQ54.K", "T8.QT76.JT76.QJ"}, "",
          {{4, "HQ"}, {1, "H3"}}, 2},
         SuitFullyCountedOrJTUnderQ, false},
    });
}

TEST(ThirdHandHoldingTests, HoldingsInTheSuitLed)
{
    RunCases({
        {"the king under dummy's master ace",
         {"4s", 3, {"AK2.A4.K32.A5432", "543.K92.98.T987", "QJ976.Q5.AQ54.K", "T8.JT876.JT76.QJ"}, "",
          {{4, "H7"}, {1, "H4"}}, 2},
         OwnTopNextBelowDummyMaster, true},
        {"the queen under the ace with the king played",
         {"4s", 3, {"AK2.A4.K32.A5432", "543.Q92.98.T987", "QJ976.J5.AQ54.K", "T8.T876.JT76.QJ"}, ".K",
          {{4, "H7"}, {1, "H4"}}, 2},
         OwnTopNextBelowDummyMaster, true},
        {"the queen under the ace with the king still out",
         {"4s", 3, {"AK2.A4.K32.A5432", "543.Q92.98.T987", "QJ976.KJ5.AQ54.K", "T8.T876.JT76.QJ"}, "",
          {{4, "H7"}, {1, "H4"}}, 2},
         OwnTopNextBelowDummyMaster, false},
        {"ace-jack four long over dummy's K-T-x",
         {"4s", 3, {"AK2.KT4.K32.A543", "543.AJ92.98.T987", "QJ976.Q5.AQ54.K2", "T8.876.JT76.QJ6"}, "",
          {{4, "H7"}, {1, "H3"}}, 2},
         AceJackLongVsDummyTen, true},
        {"ace-jack with a low third card, no reverse signals",
         {"4s", 3, {"AK2.KT4.K32.A543", "543.AJ42.98.T987", "QJ976.Q5.AQ54.K2", "T8.9876.JT76.QJ"}, "",
          {{4, "H7"}, {1, "H3"}}, 2},
         AceJackLongVsDummyTen, false},
        {"four cards ten or higher among the two holdings",
         {"4s", 3, {"AK2.KT4.K32.A543", "543.A92.98.T9876", "QJ976.Q5.AQ54.K2", "T8.J876.JT76.QJ"}, "",
          {{4, "H7"}, {1, "H3"}}, 2},
         FourTensPlusWithDummy, false},
        {"exactly four honours between the defender and dummy",
         {"4s", 3, {"AK2.KT4.K32.A543", "543.AJ2.98.T9876", "QJ976.Q5.AQ54.K2", "T8.9876.JT76.QJ"}, "",
          {{4, "H7"}, {1, "H3"}}, 2},
         FourTensPlusWithDummy, true},
    });
}

TEST(ThirdHandHoldingTests, OtherSuitsAndFinders)
{
    RunCases({
        {"dealt K-T-x opposite dummy's A-J-x-x in clubs",
         {"4s", 3, {"AK2.Q4.AJ32.A543", "543.K92.KT4.T987", "QJ976.A5.Q765.K2", "T8.JT876.98.QJ6"}, "", kHeartLed, 2},
         FindKTxVsDummyAJxx, true, kClubs},
        {"dummy's ace doubleton in diamonds, not in the trump suit",
         {"4s", 3, {"A2.Q43.KJ3.A5432", "543.K92.AT4.T987", "KQJ976.A5.Q765.K", "T8.JT876.982.QJ6"}, "", kHeartLed,
          2},
         FindDummyAxSuit, false, 0},
        {"dummy's ace doubleton in clubs",
         {"4s", 3, {"KQ2.Q43.A3.A5432", "543.K92.KT4.T987", "AJ976.A5.Q765.K", "T8.JT876.J98.QJ6"}, "", kHeartLed,
          2},
         FindDummyAxSuit, true, kClubs},
        {"dummy's bare A-K-J of diamonds over the defender's Q-T-x-x",
         {"4s", 3, {"AK2.Q43.A32.AKJ", "543.K92.K4.QT98", "QJ976.A5.Q765.7", "T8.JT876.JT98.65"}, "", kHeartLed, 2},
         FindTenFourVsDummyAKJ, true, kDiamonds},
        {"dummy's A-J of clubs over the defender's king",
         {"4s", 3, {"AK2.Q43.AJ32.A43", "543.K92.K4.QT98", "QJ976.A5.Q765.7", "T8.JT876.T98.KJ6"}, "", kHeartLed, 2},
         FindKingUnderDummyAceJack, true, kClubs},
        {"the king under dummy's A-J in the suit led does not count",
         {"4s", 3, {"AK2.AJ43.Q32.A43", "543.K92.K4.QT98", "QJ976.Q5.A765.7", "T8.T876.JT98.KJ6"}, "",
          {{4, "H7"}, {1, "H3"}}, 2},
         FindKingUnderDummyAceJack, false, 0},
        {"trumps spades: hearts 2, clubs 2, diamonds 4 share the shortest",
         {"4s", 3, {"AK2.Q43.AJ32.A43", "5432.K9.K4.QT98", "QJ976.A5.Q765.7", "T8.JT876.T98.KJ6"}, "", kHeartLed, 2},
         [] { return ShortestHeldSideSuit() == 0; }, true},
        {"trumps spades: hearts gone, clubs 2, diamonds 3 gives clubs",
         {"4s", 3, {"AK2.Q43.AJ32.A43", "5432..K4.QT9", "QJ976.A5.Q765.7", "T8.JT876.T98.KJ6"}, "", {{4, "D2"}},
          2},
         [] { return ShortestHeldSideSuit() == kClubs; }, true},
    });
}

TEST(ThirdHandHoldingTests, PlansForALaterLead)
{
    auto planIs = [](i32 suit, bool mark) {
        return [suit, mark] { return LeadPlan.DefSuit == suit && LeadPlan.DefSeat == CurSeat && LeadPlan.DefMark == mark; };
    };
    RunCases({
        {"queen-ten-x in a suit nobody bid, dummy three small",
         {"4s", 3, {"AK2.Q43.543.AK43", "543.K92.QT4.QT98", "QJ976.A5.AK2.76", "T8.JT876.J9876.J"}, "", kHeartLed,
          2},
         [] { return PlanQTxUnbidSuit(); }, true},
        {"the plan is clubs from the defender, the mark left alone",
         {"4s", 3, {"AK2.Q43.543.AK43", "543.K92.QT4.QT98", "QJ976.A5.AK2.76", "T8.JT876.J9876.J"}, "", kHeartLed,
          2},
         [=] { PlanQTxUnbidSuit(); return planIs(kClubs, false)(); }, true},
        {"ace-king-ten of clubs, dummy's nine third and its ace of diamonds elsewhere",
         {"4s", 3, {"AK2.Q43.QJ9.A543", "543.K92.AKT.QT98", "QJ976.A5.8765.76", "T8.JT876.432.KJ"}, "", kHeartLed, 2},
         [=] { return PlanAceHonourSuitVsDummy() && planIs(kClubs, true)() && CurSuit == kHearts; }, true},
        {"no plan when dummy's only strong suit is the one led",
         {"4s", 3, {"AK2.AQJ.QJ9.5432", "543.K92.AKT.QT98", "QJ976.43.8765.AK", "T8.T8765.432.J76"}, "", kHeartLed, 2},
         [] { return PlanAceHonourSuitVsDummy(); }, false},
        {"four diamonds headed by honours, not the suit led",
         {"4s", 3, {"AK2.Q43.QJ9.A543", "54.K9.432.KQT98", "QJ976.A5.8765.76", "T83.JT8762.AKT.J"}, "", kHeartLed,
          2},
         [=] { return PlanFourCardSuitOtherThanLed() && planIs(kDiamonds, false)(); }, true},
    });
}

TEST(ThirdHandHoldingTests, SuitPreferenceForAnUnledAce)
{
    // East holds the ace of diamonds, a suit not yet led; West leads a heart.
    struct Case {
        const char* Name;
        const char* Call;
        const char* Want;
    };
    const std::vector<Case> cases = {
        // Spades trumps, a heart led and a diamond ace: the signal card.
        {"spades: heart led, diamond ace, a suit-preference card", "4s", "HT"},
        // Notrump has no such signal: the low card.
        {"notrump: the low card", "3n", "H2"},
    };
    for (const Case& c : cases) {
        SetTable({c.Call, 3, {"AK2.Q4.K32.K543", "543.T92.98.AT98", "QJ976.AK5.AQ54.7", "T8.J86.JT76.QJ6"}, "",
                  kHeartLed, 2});
        ClearSuitLedMarks();
        CurSuit = kHearts;
        bool done = false;
        SuitPreferenceForUnledAce(done);
        EXPECT_TRUE(done) << c.Name;
        EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
    }
}
