// The defenders' suit tests against the dummy's holding: East defends
// against South's contract with North the dummy, and each row sets the
// dummy's and East's cards that decide it.
#include <gtest/gtest.h>

#include "core/state.h"
#include "play/predicates/defender_dummy_holding_tests.h"
#include "play/predicates/dummy_and_opening_suit_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// North (dummy), East on lead; West and South hold the rest of no interest.
void EastOnLead(const char* call, const char* north, const char* east, const char* played = "")
{
    SetTable({call, kSouth, {north, east, "2.2.2.2", "3.3.3.3"}, played, {}, kEast});
}

} // namespace

TEST(DefenderDummyHoldingTests, OverDummyLongSuit)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* North;
        const char* East;
        bool Want;
    } cases[] = {
        {"dummy's jack second under East's K-Q-x, three trumps", "4h", "AJ9876.432.87.2", "KQ5.5.K5.K5", true},
        {"the same with two trumps", "4h", "AJ9876.32.87.32", "KQ5.5.K5.K5", false},
        {"East's queen second with two cards only", "4h", "AJ9876.432.87.2", "KQ.5.K5.K5", false},
        {"dummy's ten second under East's jack third of four, four trumps", "4h", "AT9876.5432.8.2", "KQJ5.6.K5.K5", true},
        {"East's jack third with three cards", "4h", "AT9876.5432.8.2", "KQJ.6.K5.K5", false},
        {"dummy's long suit tied at the start of play", "4h", "AJ987.432.87654.", "KQ5.5.K5.K5", false},
        {"a side suit headed by dummy's ten", "4h", "AJ9876.432.T7.2", "KQ5.5.K5.K5", false},
        {"notrump: no trump length matches", "3t", "AJ9876.432.87.2", "KQ5.5.K5.K5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastOnLead(c.Call, c.North, c.East);
        EXPECT_EQ(DefenderSitsOverDummyLongSuit(), c.Want);
    }
}

TEST(DefenderDummyHoldingTests, PartnerLedOnce)
{
    struct Case {
        const char* Name;
        i32 Noted;     // West's noted defence suit
        i32 First;     // West's first and second led ranks in it
        i32 Second;
        i32 Want;      // ChosenSuit after, 0 when false
    } cases[] = {
        {"led once", kClubs, kSix, 0, kClubs},
        {"led twice", kClubs, kSix, kFour, 0},
        {"never led", kClubs, 0, 0, 0},
        {"no noted suit", 0, kSix, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastOnLead("3t", "432.432.432.432", "765.765.765.765");
        ClearLeadCardTable();
        DefSuitSlots = {};
        DefSuitSlotOf(kWest) = c.Noted;
        LeadRanksOf(kWest, kClubs)[0] = c.First;
        LeadRanksOf(kWest, kClubs)[1] = c.Second;
        ChosenSuit = 0;
        EXPECT_EQ(PartnerLedOnceInNotedSuit(), c.Want != 0);
        EXPECT_EQ(ChosenSuit, c.Want);
    }
}

TEST(DefenderDummyHoldingTests, SuitFinders)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* East;
        const char* Played;
        bool (*Finder)();
        i32 Want;  // ChosenSuit, 0 when none
    } cases[] = {
        {"Q-T-8 around dummy's A-J", "AJ2.432.432.432", "QT8.765.765.765", "", FindTenaceUnderDummyAQ, kSpades},
        {"East's third below the eight", "AJ2.432.432.432", "QT7.765.765.765", "", FindTenaceUnderDummyAQ, 0},
        {"a low card of the suit played", "AJ2.432.432.432", "QT8.765.765.765", "3...", FindTenaceUnderDummyAQ, 0},
        {"dummy's top the king", "KJ2.432.432.432", "QT8.765.765.765", "", FindTenaceUnderDummyAQ, 0},
        {"the second suit in order: clubs before diamonds", "432.432.AJ2.AJ2", "765.765.QT8.QT8", "", FindTenaceUnderDummyAQ, kClubs},
        {"A-Q-T over dummy's jack", "J2.432.432.432", "AQT.765.765.765", "", FindTenaceOverDummySuit, kSpades},
        {"A-Q-9: the third not the ten", "J2.432.432.432", "AQ9.765.765.765", "", FindTenaceOverDummySuit, 0},
        {"K-Q-T: the top two touch", "J2.432.432.432", "KQT.765.765.765", "", FindTenaceOverDummySuit, 0},
        {"A-J-9 over dummy's ten", "T2.432.432.432", "AJ9.765.765.765", "", FindTenaceOverDummySuit, kSpades},
        {"two cards played still counts", "T2.432.432.432", "AJ9.765.765.765", "54...", FindTenaceOverDummySuit, kSpades},
        {"three cards played", "T2.432.432.432", "AJ9.765.765.765", "543...", FindTenaceOverDummySuit, 0},
        {"dummy's top the eight", "82.432.432.432", "A97.765.765.765", "", FindTenaceOverDummySuit, 0},
        {"dummy's doubleton ten, East K-x-x-x", "T2.AKQ.AKQ.AKQ", "K765.765.765.765", "", FindDummyShortOwnHonourSuit, kSpades},
        {"dummy's jack", "J2.AKQ.AKQ.AKQ", "K765.765.765.765", "", FindDummyShortOwnHonourSuit, 0},
        {"dummy three cards", "T32.AKQ.AKQ.AKQ", "K765.765.765.765", "", FindDummyShortOwnHonourSuit, 0},
        {"East's suit headed by the ace", "T2.AKQ.AKQ.AKQ", "A765.765.765.765", "", FindDummyShortOwnHonourSuit, 0},
        {"East's suit headed by the ten", "T2.AKQ.AKQ.AKQ", "T765.765.765.765", "", FindDummyShortOwnHonourSuit, 0},
        {"East three cards", "T2.AKQ.AKQ.AKQ", "K76.765.765.765", "", FindDummyShortOwnHonourSuit, 0},
        {"a card of the suit played", "T2.AKQ.AKQ.AKQ", "K765.765.765.765", "4...", FindDummyShortOwnHonourSuit, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastOnLead("3t", c.North, c.East, c.Played);
        OpeningLd = TOpeningLdRec{};
        OpeningLd.Suit = kHearts;
        ChosenSuit = 0;
        const i32 cur = CurSuit = kDiamonds;
        EXPECT_EQ(c.Finder(), c.Want != 0);
        EXPECT_EQ(ChosenSuit, c.Want);
        EXPECT_EQ(CurSuit, cur);
    }
}

TEST(DefenderDummyHoldingTests, ShortSuitSkipsTheOpeningLeadSuit)
{
    EastOnLead("3t", "T2.T2.AKQ.AKQJ", "K765.K765.76.76");
    OpeningLd = TOpeningLdRec{};
    OpeningLd.Suit = kSpades;
    ChosenSuit = 0;
    EXPECT_TRUE(FindDummyShortOwnHonourSuit());
    EXPECT_EQ(ChosenSuit, kHearts);
}
