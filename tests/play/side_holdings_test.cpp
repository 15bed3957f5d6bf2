#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/predicates.h"
#include "play/predicates/side_holdings.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares hearts with North as dummy; East holds `east`.
void HeartsBySouth(const char* south, const char* north, const char* east = "", const char* west = "")
{
    SetContract("4h", 3);
    PutHandInPlay(3, south);
    PutHandInPlay(1, north);
    PutHandInPlay(2, east);
    PutHandInPlay(4, west);
    PlayedCards = {};
}

} // namespace

TEST(CountedHand, DummyShapeIsFixedAtTheStartOfPlay)
{
    struct Case {
        const char* Dummy;
        i32 LongSuit;
    } cases[] = {{"AK32.Q432.432.32", 0}, {"AK432.Q432.32.32", 1}, {"KQ54.AJ98.2.5432", 0}, {"2.AKQ32.J432.432", 2}};
    for (const Case& c : cases) {
        PutHandInPlay(1, c.Dummy);
        CurSeat = 1;
        CountSeatSuits(true);
        EXPECT_EQ(DummyShape.LongSuit, c.LongSuit) << c.Dummy;
        EXPECT_EQ(CurCardIdx, 13);
    }
    EXPECT_EQ(DummyShape.SpadeLen, 1);
    EXPECT_EQ(DummyShape.HeartLen, 5);
}

TEST(CountedHand, RecountedBeforeEveryComputerCard)
{
    HeartsBySouth("A2.K2.AQ2.2", "3.A.K3.3");
    SeatToPlay(3);
    EXPECT_EQ(CountedHeartLen, 1);
    // The dummy plays its last heart; the next count sees the void.
    PutHandInPlay(1, "3..K3.3");
    EXPECT_EQ(CountedHeartLen, 1);  // kept until counted again
    CountDummySuits();
    EXPECT_EQ(CountedHeartLen, 0);
    EXPECT_EQ(CurSeat, 3);
    EXPECT_EQ(BidSeat, 3);
    EXPECT_TRUE(FindSuitCountedHandVoid());
    EXPECT_EQ(CurSuit, 2);
    ChosenSuit = 1;
    EXPECT_TRUE(CountedSingletonInChosen());
}

TEST(CountedHand, PartnersLengthAndTheSeatsOwnTests)
{
    HeartsBySouth("A2.K32.AQ2.2", "3.AJ54.K3.3", "KQJT9.Q.J9.K");
    SeatToPlay(3);
    BidSeat = 2;  // another seat's lengths in the counters
    CountBidSeatSuits();
    CurSuit = 2;
    EXPECT_EQ(PartnerSuitLenCounted(false), 4);
    EXPECT_EQ(BidSeat, 2);
    EXPECT_EQ(HeldSpadeLen, 5);  // East's lengths again
    SeatToPlay(3);
    // Six clubs played and South holding four: three are out.
    SetPlayed("..T87654.");
    PutHandInPlay(3, "A2.K32.AQJ2.2");
    CountBidSeatSuits();
    EXPECT_FALSE(FindExclusiveSuit());  // 6 played + 4 held
    SetPlayed("..KT9876543.");  // nine played, South holds the other four
    EXPECT_TRUE(FindExclusiveSuit());
    EXPECT_EQ(ChosenSuit, 3);
    EXPECT_EQ(ChosenCardIdx, 1);
    CurSuit = 1;
    EXPECT_FALSE(CanRuffCurSuit());  // South holds spades
    PutHandInPlay(3, ".K32.AQJ2.2");
    EXPECT_TRUE(CanRuffCurSuit());
    EXPECT_EQ(CurSuit, 1);
    EXPECT_EQ(BidSeat, 3);
}

TEST(SideHoldings, LengthsOfTheHandToPlay)
{
    HeartsBySouth("A2.K32.AQ2.2", "3.AJ54.K3.3");
    SeatToPlay(3);
    struct Case {
        i32 Suit;
        bool Shorter, Same;
    } cases[] = {{1, true, false}, {2, false, false}, {3, true, false}, {4, false, true}};
    for (const Case& c : cases) {
        CurSuit = c.Suit;
        EXPECT_EQ(PartnerShorterInSuit(), c.Shorter) << c.Suit;
        EXPECT_EQ(PartnerSameLenInSuit(), c.Same) << c.Suit;
    }
    PutHandInPlay(3, ".K32.AQ2.2");
    CountBidSeatSuits();
    CurSuit = 1;  // void: neither
    EXPECT_FALSE(PartnerShorterInSuit());
    EXPECT_FALSE(PartnerSameLenInSuit());
    // The dummy to play: its counted lengths, not the held counters.
    SeatToPlay(1);
    CurSeat = 1;
    CountedClubLen = 5;
    CurSuit = 3;
    EXPECT_TRUE(PartnerShorterInSuit());
}

TEST(SideHoldings, TrumpsAndOneSuitLeft)
{
    HeartsBySouth(".K32.AQ2.", "3.AJ54.K3.3");
    SeatToPlay(3);
    ChosenSuit = 3;
    EXPECT_TRUE(NoSuitBesideTrumpsAndChosen());
    EXPECT_TRUE(OnlyTrumpsAndChosenSuitLeft());
    ChosenSuit = 2;  // the trump suit itself
    EXPECT_FALSE(NoSuitBesideTrumpsAndChosen());
    PutHandInPlay(3, ".K32.AQ2.4");
    CountBidSeatSuits();
    ChosenSuit = 3;
    EXPECT_FALSE(OnlyTrumpsAndChosenSuitLeft());
    SetContract("3t", 3);
    EXPECT_FALSE(NoSuitBesideTrumpsAndChosen());
}

TEST(SideHoldings, TheDummysCountedTrumpsVoidsAndSingletons)
{
    HeartsBySouth("A2.K32.AQ2.2", "3..K3.Q3", "KQJT9.Q.J9.K");
    SeatToPlay(3);
    i32 n = -1;
    CountedTrumpLenInto(n);
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(CountedTrumpsHeld());
    EXPECT_EQ(DummyVoidSuitHeld(), 0);  // hearts are trumps; no side void
    PutHandInPlay(1, "..K3.Q3");
    CountDummySuits();
    EXPECT_EQ(DummyVoidSuitHeld(), 1);
    PutHandInPlay(1, "3.4.K3.Q3");
    CountDummySuits();
    EXPECT_TRUE(CountedTrumpsHeld());
    EXPECT_EQ(DummyVoidSuitHeld(), 0);
    SetContract("3t", 3);
    n = -1;
    CountedTrumpLenInto(n);
    EXPECT_EQ(n, -1);  // notrump: left alone
    EXPECT_FALSE(CountedTrumpsHeld());

    // Singletons of the dummy in suits South holds.
    HeartsBySouth("A2.K32.AQ2.2", "3.A.K3.QJ3");
    SeatToPlay(3);
    CurSuit = 4;
    EXPECT_TRUE(FindDummySingletonSuitHeld());
    EXPECT_EQ(CurSuit, 1);
    CurSuit = 4;
    ChosenSuit = 0;
    EXPECT_TRUE(DummyHasSecondSingleton());
    EXPECT_EQ(ChosenSuit, 2);
    EXPECT_EQ(CurSuit, 4);
    PutHandInPlay(1, "3.AJ.K3.QJ3");
    EXPECT_FALSE(DummyHasSecondSingleton());
    PutHandInPlay(3, ".K32.AQ2.2");
    CurSuit = 4;
    EXPECT_FALSE(FindDummySingletonSuitHeld());
    EXPECT_EQ(CurSuit, 4);
}

TEST(SideHoldings, TheSuitLedInTheDummyAndPartnersSingletons)
{
    HeartsBySouth("A2.K32.AQ2.2", "3..K3.QJ3", "KQJT9.Q.J9.K");
    SeatToPlay(2);
    LeadCard = TCardRec{5, 2};
    EXPECT_FALSE(DummyHoldsLedSuit());
    EXPECT_EQ(HeldHeartLen, 3);  // the counters describe the declarer
    EXPECT_EQ(BidSeat, 2);
    LeadCard = TCardRec{5, 3};
    EXPECT_TRUE(DummyHoldsLedSuit());

    // North's singletons seen from South: the one facing South's ace first.
    SeatToPlay(3);
    PutHandInPlay(1, "3.J.K3.QJ3");
    EXPECT_EQ(FindPartnerSingleton(), 1);
    PutHandInPlay(3, "2.A32.AQ2.2");
    EXPECT_EQ(FindPartnerSingleton(), 2);
    PutHandInPlay(1, "32.J5.K3.QJ3");
    EXPECT_EQ(FindPartnerSingleton(), 0);
}

TEST(SideHoldings, OpponentsLastCardAndPartnersMasterSuit)
{
    HeartsBySouth("A2.K32.AQ2.2", "3.AJ5.K3.AJ3", "KQJT9.Q.J9.K");
    SeatToPlay(3);
    SetPlayed("...Q9876");
    CurSuit = 4;
    // Played 5 + dummy 3 + South 1 = 9: four diamonds are out.
    EXPECT_FALSE(OppsHoldLastCard());
    SetPlayed("...QT98765");
    EXPECT_FALSE(OppsHoldLastCard());  // 7 + 3 + 1 = 11
    SetPlayed("...QT987654");
    EXPECT_TRUE(OppsHoldLastCard());

    SideSuitMemo = {};
    CurSuit = 1;
    ChosenSuit = 0;
    EXPECT_TRUE(PlanPartnerMasterSuit());  // diamonds first: North's ace
    EXPECT_EQ(ChosenSuit, 4);
    EXPECT_EQ(LeadPlan.DeclSeat, 1);
    EXPECT_EQ(LeadPlan.DeclSuit, 1);  // the suit CurSuit was on entry
    EXPECT_EQ(CurSeat, 3);
    EXPECT_EQ(CurSuit, 1);
    SideSuitMemo[0] = 4;  // North-South's remembered suit is passed over
    EXPECT_TRUE(PlanPartnerMasterSuit());
    EXPECT_EQ(ChosenSuit, 2);
}
