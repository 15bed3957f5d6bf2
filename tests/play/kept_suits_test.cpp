#include <gtest/gtest.h>

#include <string>

#include "core/conventions.h"
#include "core/play_state.h"
#include "play/discards/kept_suit_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/discards/low_card_work.h"
#include "tests/support/trick_fixture.h"
#include "play/discards/entries.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// East, void in the suit led, chooses its card after `played` cards of its
// own; the card, or "undecided".
std::string EastsCard(const Table& t, i32 played)
{
    SetTable(t);
    ConvCards.RevSignF = ConvCards.EnemyRevSignF = 0;
    DiscardSuit = 0;
    KeepSuit = 0;
    LastDiscard = TLastDiscardRec{};
    PlayCounts.PlayedE = played;
    CurSuit = CurrentTrick[1].Suit;
    bool done = false;
    LowCardOrDiscardRules(done);
    return done ? CursorCardText() : "undecided";
}

// The kept-suit rules alone, for East defending after `played` cards of
// its own, the working record set as the low-card rules set it.
std::string EastsKeptSuitCard(const Table& t, i32 played)
{
    SetTable(t);
    DiscardSuit = 0;
    KeepSuit = 0;
    PlayCounts.PlayedE = played;
    CurSuit = CurrentTrick[1].Suit;
    LowCardWork = TLowCardWork{};
    LowCardWork.EntrySuit = CurSuit;
    LowCardWork.Dummy = kNorth;
    LowCardWork.Partner = kWest;
    LowCardWork.Trump = DealState.TrumpSuit;
    LowCardWork.Defending = true;
    LowCardWork.N = played;
    bool done = false;
    KeptSuitRules(done);
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(KeptSuits, ADefenderRepeatsItsLastDiscard)
{
    const Table t{"3t", 3, {"AK2.Q43.K7.654", ".J82.T985.KQ32", "QJ3.AK5.AQ4.AJ7", "T98.T976.J6.T98"}, "",
                  {{3, "S5"}, {4, "S4"}, {1, "SK"}}, 2};
    SetTable(t);
    LastDiscard = TLastDiscardRec{kClubs, kEast};
    EXPECT_EQ(EastsKeptSuitCard(t, 3), "C5");
}

TEST(KeptSuits, KingSecondUnderTheDummysAceIsKept)
{
    // The dummy's last suit is A-9-5 of hearts; East keeps its K-4 there
    // and plays from the diamonds it can spare.
    const Table t{"3t", 3, {".A95..", ".K4..8765", "..AK.A", "..QJ.KQ"}, "AKQJT98765432..T98765432.JT932",
                  {{3, "CA"}, {4, "CQ"}, {1, "H2"}}, 2};
    LastDiscard = TLastDiscardRec{};
    EXPECT_EQ(EastsKeptSuitCard(t, 7), "D5");
}

TEST(KeptSuits, TheTwelfthCardKeepsTheLiveMaster)
{
    // East holds the spade five and the heart ace; the dummy, void in
    // spades, still holds a heart: East throws the spade.
    const Table t{"3t", 3, {".Q..", "5.A..", ".2..", "..2."}, "AKQJT9876432.KJT9876543.AKQJT98765432.AKQJT9876543",
                  {{3, "D2"}, {4, "C2"}}, 2};
    SetTable(t);
    EXPECT_EQ(EastsCard(t, 11), "S5");
}

TEST(KeptSuits, TwoSuitTests)
{
    // East holds two suits: spades K-4 (the dummy out of them) and hearts
    // A-J-3-2 beside the dummy's Q-9.
    SetTable({"3t", 3, {".Q9..", "K4.AJ32..", "..A.", "..K."}, "AQJT98765.T87654.QJT98765432.AKQJT98765432",
              {{3, "CA"}, {4, "CK"}}, 2});
    CurSuit = kSpades;
    EXPECT_EQ(LowestSlotInCurSuit(), 2);
    EXPECT_EQ(OtherSuitHeld(), kHearts);
    ChosenSuit = 0;
    EXPECT_TRUE(DummyHoldsOneOfPair());
    EXPECT_EQ(ChosenSuit, kHearts);
    // Spades: two spare cards over the dummy's none; hearts: two over two.
    ChosenSuit = 0;
    EXPECT_TRUE(DefenderKeepSuitChoice());
    EXPECT_EQ(ChosenSuit, kSpades);
    EXPECT_FALSE(SingleMasterLive(kSpades));
}
