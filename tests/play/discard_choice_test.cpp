// The discard choice of a seat that cannot follow: the defenders' signals
// by the reverse-signal switch, honour guards kept, one suit left.
#include <gtest/gtest.h>

#include <string>

#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/discards/discard_signals.h"
#include "play/discards/discard_suit_rules.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"
#include "play/discards/entries.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares `contract`; the dummy North leads the five of clubs and
// East, void in clubs, is to play. `eastPlayed` cards of East are gone.
void EastDiscards(const char* contract, const char* east, i32 eastPlayed = 0, bool reverseSignals = false)
{
    SetConvs({{"EnemyRevSignF", reverseSignals ? 1 : 0}, {"RevSignF", 0}});
    SetContract(contract, kSouth);
    PutHandInPlay(kNorth, "A8.Q8.AK87654.KJ");
    PutHandInPlay(kEast, east);
    PutHandInPlay(kSouth, "JT965.752.932.84");
    PutHandInPlay(kWest, "Q43.T93.QJT.AT76");
    ClearPlayRuleMemory();
    ShowedOut = {};
    FirstPlays = {};
    PlayedCards = {};
    SuitLedMarks = {};
    ShortWeakSuit = 0;
    PlayCounts = TPlayCountRec{};
    PlayCounts.PlayedE = eastPlayed;
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    CurSeat = kNorth;
    CountSeatSuits(true);
    SetTrick({{kNorth, "C5"}});
    LeadCard = WinningCard = CurrentTrick[1];
    TrickPos = 2;
    SeatToPlay(kEast);
    CountSuitLengths();
    CurSuit = kClubs;
}

std::string CardName(i32 suit, i32 slot)
{
    if (!IsSuit(suit) || slot < 1 || slot > 13) return "none";
    const i32 r = Hands[kEast][suit][slot].Rank;
    return r == 0 ? "none" : std::string(1, "SHCD"[suit - 1]) + "23456789TJQKA"[r - 1];
}

std::string ChosenCard() { return CardName(ChosenSuit, ChosenCardIdx); }

} // namespace

TEST(DiscardChoice, DefenderSignalsWithTheUnledAce)
{
    // Normal signals: a high card of the ace suit (not the ace itself).
    EastDiscards("4s", "K72.AKJ64..Q9532");
    ASSERT_TRUE(ChooseDiscard());
    EXPECT_EQ(ChosenSuit, kHearts);
    const i32 rank = Hands[kEast][kHearts][ChosenCardIdx].Rank;
    EXPECT_GE(rank, kSix);
    EXPECT_LE(rank, kJack);
    EXPECT_EQ(DefSuitSlotOf(kEast), kHearts) << "the suit is noted as East's own";
    // Reverse signals: the lowest card of the suit says "this one".
    EastDiscards("4s", "K72.AKJ64..Q9532", 0, true);
    ASSERT_TRUE(ChooseDiscard());
    EXPECT_EQ(ChosenCard(), "H4");
}

TEST(DiscardChoice, GuardedKingIsKeptLongestInASuitContract)
{
    // Late in the hand (no signals): the king doubleton of diamonds stays, a
    // small heart goes.
    EastDiscards("4s", "72.86543..K2", 6);
    const auto marks = SuitLedMarks;
    ASSERT_TRUE(ChooseDiscard());
    EXPECT_EQ(ChosenCard(), "H3");
    EXPECT_EQ(SuitLedMarks, marks) << "the marks of the search are put back";
    EXPECT_EQ(CurSuit, kClubs);
}

TEST(DiscardChoice, GuardedKingInNotrumpLeavesTheChoiceToTheCaller)
{
    EastDiscards("3t", "72.86543..K2", 6);
    EXPECT_FALSE(ChooseDiscard());
    EXPECT_EQ(CurSuit, kClubs) << "back at the suit led";
}

TEST(DiscardChoice, NoDiscardFromTrumpsAlone)
{
    EastDiscards("4s", "K72...", 10);
    EXPECT_FALSE(ChooseDiscard());
    // Against notrump the one suit left gives its lowest card.
    EastDiscards("3t", "K72...", 10);
    ASSERT_TRUE(ChooseDiscard());
    EXPECT_EQ(ChosenCard(), "S2");
}

// ---- The discard and signal rules of the low-card chain ----

namespace {

struct SignalCase {
    const char* Name;
    const char* Contract;
    const char* East;
    i32 EastPlayed;
    bool Reverse;
    i32 NotedSuit;     // a suit East already signalled in, 0 none
    bool Picked, Final;
    const char* Card;  // CurSuit / CurCardIdx when picked or final
};

const SignalCase kSignalCases[] = {
    // Both suits left are the dummy's too: nothing is decided.
    {"TwoSuitsBothInDummy", "4s", "K72.86543..", 5, false, 0, false, false, ""},
    // Seven of a suit: its lowest card, or its top with the queen third.
    {"LongSuitLowestCard", "4s", "2.AJ98643..Q6532", 0, false, 0, true, false, "H3"},
    {"LongSuitQueenThirdTop", "4s", "2.AKQ8643..Q6532", 0, false, 0, true, false, "HA"},
    // Normal signals: the ace suit is encouraged and noted as East's own.
    {"NormalSignalInTheAceSuit", "4s", "K72.AJ864..Q9532", 0, false, 0, true, true, "HJ"},
    // Reverse signals: the lowest card of the ace suit.
    {"ReverseSignalLowCard", "4s", "K72.AJ864..Q9532", 0, true, 0, true, true, "H4"},
    // A suit already signalled in: the highest card from the six to the
    // jack is shown, settled but left to the caller to throw.
    {"ReverseSignalAgainHighMiddleCard", "4s", "K72.AJ864..Q9532", 0, true, kHearts, false, true, "HJ"},
};

} // namespace

TEST(DiscardSignalRules, NamedCases)
{
    for (const SignalCase& c : kSignalCases) {
        SCOPED_TRACE(c.Name);
        EastDiscards(c.Contract, c.East, c.EastPlayed, c.Reverse);
        if (c.NotedSuit != 0) {
            SuitToNote = c.NotedSuit;
            NoteOwnSuitSlot();
        }
        CurSuit = kClubs;
        CurCardIdx = 0;
        bool final = false, picked = false;
        DiscardSignalRules(final, picked);
        EXPECT_EQ(picked, c.Picked);
        EXPECT_EQ(final, c.Final);
        if (c.Picked || c.Final) {
            EXPECT_EQ(CardName(CurSuit, CurCardIdx), c.Card);
        }
    }
}

TEST(DiscardSignalRules, NormalSignalNotesTheSuit)
{
    EastDiscards("4s", "K72.AJ864..Q9532");
    bool final = false, picked = false;
    DiscardSignalRules(final, picked);
    ASSERT_TRUE(picked);
    EXPECT_EQ(DefSuitSlotOf(kEast), kHearts);
}

TEST(DiscardSignalRules, TwoSuitsBesideTheDummysVoid)
{
    // The dummy void in spades; East void in clubs with the dummy's lengths
    // in hearts and diamonds: the suit without an honour goes, and is noted.
    EastDiscards("3t", "K72.AJ864..Q9532");
    PutHandInPlay(kNorth, ".Q8765.AK87.KJ5");
    PutHandInPlay(kEast, ".AK2..9532");
    SeatToPlay(kEast);
    CountDummySuits();
    // Hearts: the dummy holds five, East three; no case applies.
    EXPECT_FALSE(DummyVoidTwoSuitChoice());
    PutHandInPlay(kEast, ".AK765..932");
    SeatToPlay(kEast);
    LastDiscard = {};
    ASSERT_TRUE(DummyVoidTwoSuitChoice());
    EXPECT_EQ(ChosenSuit, kDiamonds);
    EXPECT_EQ(LastDiscard.Suit, kDiamonds);
    EXPECT_EQ(LastDiscard.Seat, kEast);
}

// ---- The discard suit rules that close a pass of the low-card chain ----

namespace {

struct SuitRulesCase {
    const char* Name;
    const char* Contract;
    const char* East;
    i32 EastPlayed;
    i32 CursorSuit, CursorSlot;  // the caller's card at the cursors
    i32 HoldSuit;
    const char* Committed;  // the card committed, "none" when nothing is
    bool Retry;
    i32 DiscardSuitAfter;
    i32 DiscardSuitBefore = 0, SpareSuit = 0;  // a discard suit marked in an earlier pass
};

const SuitRulesCase kSuitRulesCases[] = {
    // A defender void in the suit led sheds from its long suit when the
    // dummy is no longer there.
    {"DefenderShedsFromItsLongSuit", "4s", "K72.86543..J4", 3, kDiamonds, 2, 0, "H3", false, 0},
    // The top of a low doubleton goes instead of its small card.
    {"TopOfALowDoubleton", "4s", "K72.8654..J4", 4, kDiamonds, 2, 0, "DJ", false, 0},
    // A defender's queen third is marked; its lowest card goes at once.
    {"QueenThirdMarkedAndThrown", "4s", "K72.Q86..J6543", 2, kHearts, 3, 0, "H6", false, kHearts},
    // No card at the cursors and nothing marked: the suit held back gives
    // its lowest card.
    {"HeldSuitWhenNothingElse", "4s", "K72.86543..J64", 2, 0, 0, kHearts, "H3", false, 0},
    // A suit marked earlier gives its lowest card; a singleton there gives
    // way to the spare suit of two or more.
    {"MarkedSuitGivesItsLowestCard", "4s", "K72.8654..J64", 3, 0, 0, 0, "D4", false, kDiamonds, kDiamonds, 0},
    {"SpareSuitBesideAMarkedSingleton", "4s", "K72.8..J6543", 4, 0, 0, 0, "D3", false, kHearts, kHearts, kDiamonds},
};

} // namespace

TEST(DiscardSuitRules, NamedCases)
{
    for (const SuitRulesCase& c : kSuitRulesCases) {
        SCOPED_TRACE(c.Name);
        EastDiscards(c.Contract, c.East, c.EastPlayed);
        KeepSuit = AvoidSuit = 0;
        DiscardSuit = c.DiscardSuitBefore;
        CurSuit = c.CursorSuit;
        CurCardIdx = c.CursorSlot;
        ChosenSuit = ChosenCardIdx = 0;
        TDiscardSuitArgs args;
        args.EntrySuit = kClubs;
        args.HoldSuit = c.HoldSuit;
        args.Pass = 1;
        args.SpareSuit = c.SpareSuit;
        bool done = false, late = false, retry = false;
        ChooseDiscardSuitRules(args, done, late, retry);
        EXPECT_EQ(done ? ChosenCard() : std::string("none"), c.Committed);
        EXPECT_EQ(retry, c.Retry);
        EXPECT_EQ(DiscardSuit, c.DiscardSuitAfter);
    }
}
