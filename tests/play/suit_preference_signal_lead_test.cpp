// The defender's suit-preference signal: which card of the signal suit asks
// for the suit it wants, which suit it wants, and the signal as the
// defender's third-hand card under partner's winning ace.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/suit_preference_signal.h"
#include "play/third_hand/entries.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// West to play third after East's ace of spades and South's low spade;
// South declares `call`, North is the dummy.
void WestUnderPartnersAce(const char* call, const char* west, const char* north = "K43.762.J54.JT98")
{
    ClearPlayRuleMemory();
    SetTable({call, kSouth, {north, "A5.QJ5.Q98.Q765", "96.AK4.A32.AK432", west}, "", {{kEast, "SA"}, {kSouth, "S6"}},
              kWest});
    OpeningLd = TOpeningLdRec{};
    AvoidSuit = 0;
}

// The signal card: slot ChosenCardIdx of the seat's cards of the signal
// suit, left in CurSuit.
std::string SignalCardText(bool done)
{
    if (!done || !IsSuit(CurSuit) || ChosenCardIdx < 1) return "none";
    const i32 r = Hands[CurSeat][CurSuit][ChosenCardIdx].Rank;
    if (r == 0) return "none";
    return std::string(1, "SHCD"[CurSuit - 1]) + "23456789TJQKA"[r - 1];
}

} // namespace

// The card of the signal suit (spades) that asks for the wanted suit, by
// the trumps: the signal card, the lowest card, or no signal at all.
TEST(SuitPreferenceCard, TheCardBySignalSuitTrumpsAndWantedSuit)
{
    struct Row {
        const char* Name;
        const char* Call;
        i32 Wanted;
        bool Result;
        const char* Want;
    } const rows[] = {
        {"hearts trumps, diamonds wanted: the signal card", "4h", kDiamonds, true, "S8"},
        {"hearts trumps, clubs wanted: no signal", "4h", kClubs, false, "none"},
        {"clubs trumps, hearts wanted: the signal card", "4c", kHearts, true, "S8"},
        {"clubs trumps, diamonds wanted: the lowest spade", "4c", kDiamonds, true, "S2"},
        {"notrump: always the lowest spade", "3n", kHearts, true, "S2"},
        {"signal in trumps: the lowest spade", "4s", kHearts, true, "S2"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        WestUnderPartnersAce(r.Call, "8742.3.AKQ4.9876");
        AvoidSuit = kSpades;
        ChosenSuit = r.Wanted;
        ChosenCardIdx = 0;
        bool done = false, signalled = true;
        EXPECT_EQ(PlaySuitPreferenceCard(false, done, signalled), r.Result);
        EXPECT_EQ(SignalCardText(done), r.Want);
        EXPECT_FALSE(signalled);
    }
}

// Diamonds as the signal suit with clubs trumps: spades asks with the high
// card, hearts with the lowest diamond.
TEST(SuitPreferenceCard, DiamondsSignalWithClubsTrumps)
{
    WestUnderPartnersAce("4c", "A2.32.9876.T875");
    AvoidSuit = kDiamonds;
    ChosenSuit = kSpades;
    bool done = false, signalled = false;
    EXPECT_TRUE(PlaySuitPreferenceCard(false, done, signalled));
    EXPECT_EQ(SignalCardText(done), "DT");
    AvoidSuit = kDiamonds;
    ChosenSuit = kHearts;
    done = false;
    EXPECT_TRUE(PlaySuitPreferenceCard(false, done, signalled));
    EXPECT_EQ(SignalCardText(done), "D5");
}

// In test mode no card is chosen: Done says a signal is possible and
// Signalled that it is the high card. Without a signal suit nothing is
// chosen and the result is the flag as it came.
TEST(SuitPreferenceCard, TestModeAndNoSignalSuit)
{
    struct Row {
        const char* Name;
        i32 Avoid, Wanted;
        bool DoneBefore, Result, Signalled;
    } const rows[] = {
        {"high card asked", kSpades, kDiamonds, false, true, true},
        {"no signal", kSpades, kClubs, false, false, false},
        {"no signal suit, nothing decided", 0, kDiamonds, false, false, false},
        {"no signal suit, decided before", 0, kDiamonds, true, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        WestUnderPartnersAce("4h", "8742.3.AKQ4.9876");
        AvoidSuit = r.Avoid;
        ChosenSuit = r.Wanted;
        ChosenCardIdx = 7;
        CurCardIdx = 9;
        bool done = r.DoneBefore, signalled = false;
        EXPECT_EQ(PlaySuitPreferenceCard(r.Avoid != 0, done, signalled), r.Result);
        EXPECT_EQ(signalled, r.Signalled);
        EXPECT_EQ(ChosenCardIdx, 7);
        EXPECT_EQ(CurCardIdx, 9);
    }
}

// Which suit the defender wants: the first candidate whose card can ask
// for it. Spades is the signal suit and hearts trumps, so a high card asks
// for diamonds.
TEST(SuitPreferenceSignal, TheWantedSuit)
{
    struct Row {
        const char* Name;
        const char* West;
        bool Result;
        i32 Wanted;
    } const rows[] = {
        {"ace-king-queen of diamonds", "8742.3.9876.AKQ4", true, kDiamonds},
        {"ace-king of diamonds", "8742.3.9876.AK54", true, kDiamonds},
        {"king-queen and one of diamonds", "8742.3.9876.KQ54", true, kDiamonds},
        {"ace-king-queen of clubs, no card asks for it", "8742.3.AKQ4.9876", false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        WestUnderPartnersAce("4h", r.West);
        AvoidSuit = kSpades;
        CurSuit = kSpades;
        bool done = false, signalled = false;
        EXPECT_EQ(SuitPreferenceSignal(true, done, signalled), r.Result);
        if (r.Result) {
            EXPECT_EQ(ChosenSuit, r.Wanted);
        }
        EXPECT_EQ(done, r.Result);
    }
}

// The void at trick three counts only on the defender's third card: West
// holds no trump, so the void of a defender with trumps does not count.
// With diamonds trumps and spades the signal suit, the high card asks for
// the hearts West is void in.
TEST(SuitPreferenceSignal, VoidOnlyOnTheThirdCard)
{
    for (i32 played : {1, 2, 3}) {
        SCOPED_TRACE(played);
        WestUnderPartnersAce("4d", "8742..98765.");
        OpeningLd.Suit = kSpades;
        CardsPlayedBy(kWest) = played;
        AvoidSuit = kSpades;
        CurSuit = kSpades;
        bool done = false, signalled = false;
        EXPECT_EQ(SuitPreferenceSignal(true, done, signalled), played == 2);
        EXPECT_EQ(signalled, played == 2);
        if (played == 2) {
            EXPECT_EQ(ChosenSuit, kHearts);
        }
    }
}

// Under partner's winning ace, with the dummy's king guarded, West's card
// in the suit asks for the suit it wants.
TEST(SuitPreferenceSignal, ThirdHandUnderPartnersAce)
{
    struct Row {
        const char* Name;
        const char* Call;
        const char* West;
        const char* Want;
    } const rows[] = {
        {"diamonds wanted with hearts trumps: the signal card", "4h", "8742.3.9876.AKQ4", "S8"},
        {"clubs wanted with diamonds trumps: the lowest spade", "4d", "8742.3.AKQ4.9876", "S2"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        WestUnderPartnersAce(r.Call, r.West);
        bool done = false;
        DefThirdCd(done);
        EXPECT_EQ(done ? CursorCardText() : "undecided", r.Want);
    }
}
