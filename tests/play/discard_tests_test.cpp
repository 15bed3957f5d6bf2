#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/suit_marks.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Side(const char* call, const char* south, const char* north, i32 seat = 3)
{
    SetContract(call, 3);
    PutHandInPlay(3, south);
    PutHandInPlay(1, north);
    PutHandInPlay(2, "");
    PutHandInPlay(4, "");
    PlayedCards = {};
    PlayCounts = TPlayCountRec{};
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    ShowedOut = {};
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    WinningCard = TCardRec{};
    ShortWeakSuit = 0;
    SetTrick({});
    SeatToPlay(seat);
    DeriveStartOfPlay();
    TrickPos = 1;
}

void MarkLong(i32 seat, i32 suit)
{
    const i32 saved = CurSeat;
    CurSeat = seat;
    MarkLongSuit(suit);
    CurSeat = saved;
}

} // namespace

TEST(DiscardTests, LengthForTheLevelAndTheDummysVoid)
{
    Side("3t", "AKQ2.AKQ32.2.2", "54.J4.K4.Q5432");
    ChosenSuit = 2;
    EXPECT_TRUE(ChosenSuitLongForLevel());  // five hearts at the three level
    Auction.Contract.Level = '4';
    EXPECT_TRUE(ChosenSuitLongForLevel());
    Auction.Contract.Level = '2';
    EXPECT_FALSE(ChosenSuitLongForLevel());
    Auction.Contract.Level = '7';
    PutHandInPlay(3, "AKQJT98765432...");
    ChosenSuit = 1;
    EXPECT_FALSE(ChosenSuitLongForLevel());  // never at the seven level
    // No void in the dummy: nothing to cash against it.
    Side("3t", "AKQ2.AKQ32.2.2", "54.J4.K4.Q5432", 2);
    PutHandInPlay(2, "J3.T9.AQJ.AKJT");
    CurSuit = 0;
    SeatToPlay(2);
    EXPECT_FALSE(CashInDummyVoidDefeats());
    // The dummy void in spades as counted and East's spade master: East-West
    // have four tricks, two more beat 3NT.
    PutHandInPlay(2, "AJ3.T9.QJ.AKJT");
    CountedSpadeLen = 0;
    PlayCounts.TricksNS = 0;
    CardsPlayedBy(2) = 4;
    EXPECT_TRUE(CashInDummyVoidDefeats());
    EXPECT_EQ(CurSuit, 0);
}

TEST(DiscardTests, TrumpsAndOneSideSuit)
{
    Side("3t", "AK..32.", "54.J4.K4.Q5432");
    ChosenSuit = 0;
    EXPECT_FALSE(HasTrumpsAndOneSideSuit(false));  // notrump
    Side("4s", "AK..32.", "54.J4.K4.Q5432");
    EXPECT_TRUE(HasTrumpsAndOneSideSuit(false));
    EXPECT_EQ(ChosenSuit, 3);
    PutHandInPlay(3, "AK.2.32.");
    EXPECT_FALSE(HasTrumpsAndOneSideSuit(false));
    EXPECT_EQ(ChosenSuit, 3);  // the last side suit held
    EXPECT_FALSE(HasTrumpsAndOneSideSuit(true));  // North holds three side suits
    EXPECT_EQ(CurSeat, 3);
}

TEST(DiscardTests, SolidAndMissingHonoursInLongSuits)
{
    // The first and last free suits hearts and diamonds: no pair to test.
    Side("4s", "AK.AK2.32.2", "54.J4.K4.Q5432");
    ShortWeakSuit = 3;
    EXPECT_FALSE(OtherTwoSuitsSolidLong());
    // Clubs trumps and diamonds the short weak suit leave spades and hearts
    // free: the pair (spades, hearts) tests clubs, then diamonds.
    Side("4c", "AKQ2.AKQ.32.2", "54.J4.K4.AKQ54");
    ShortWeakSuit = 4;
    MarkLong(3, 3);
    MarkLong(3, 4);
    EXPECT_FALSE(OtherTwoSuitsSolidLong());  // the side lacks the club ace, king and queen

    // A long suit missing the jack: false, yet ChosenSuit was written for
    // the honours met.
    Side("3t", "AKQ2.AKQ.32.2", "5432.J4.K4.QJ54");
    DeriveStartOfPlay();
    MarkLong(3, 1);
    ChosenSuit = 0;
    EXPECT_FALSE(FindSolidLongSuit());
    EXPECT_EQ(ChosenSuit, 1);
    PutHandInPlay(1, "J543.J4.K4.QJ5");
    DeriveStartOfPlay();
    EXPECT_TRUE(FindSolidLongSuit());

    // Missing honours of long suits: the last suit wins.
    Side("3t", "K432.K32.32.2", "5.J4.QJ5432.Q54");
    DeriveStartOfPlay();
    MarkLong(3, 3);
    MarkLong(3, 1);
    PutHandInPlay(3, "K432.K32.32.2");
    PutHandInPlay(1, "765.J4.QJ5432.Q");
    DeriveStartOfPlay();
    ChosenSuit = 0;
    EXPECT_TRUE(LongSuitMissingHonour());
    EXPECT_EQ(ChosenSuit, 3);
    EXPECT_TRUE(LongSideSuitMissingAce());
    EXPECT_EQ(ChosenSuit, 1);
}

TEST(DiscardTests, TwoSuitedHandsAgainstTheDummy)
{
    // South holds hearts and diamonds, the dummy is void in diamonds.
    Side("3t", ".K32..Q54", "5432.J4.QJ5432.");
    CountDummySuits();
    ChosenSuit = 0;
    EXPECT_TRUE(PickDummyVoidSuitLowCard());  // three diamonds, three hearts
    EXPECT_EQ(ChosenSuit, 4);
    EXPECT_EQ(ChosenCardIdx, 3);
    PutHandInPlay(3, ".K32..Q5");
    CountBidSeatSuits();
    ChosenSuit = 0;
    EXPECT_FALSE(PickDummyVoidSuitLowCard());  // fewer diamonds than hearts
    EXPECT_TRUE(PickSuitDummyNotVoid());
    EXPECT_EQ(ChosenSuit, 2);

    // Equal lowest cards in hearts and spades: hearts.
    Side("3t", "Q2.K2.A3.J", "5432.J4.QJ5432.");
    CurSuit = 4;
    EXPECT_TRUE(LowestCardOutsideSuit());
    EXPECT_EQ(ChosenSuit, 2);
    EXPECT_EQ(CurSuit, 2);
    EXPECT_EQ(CurCardIdx, 2);
    CurSuit = 2;
    EXPECT_TRUE(LowestCardOutsideSuit());
    EXPECT_EQ(ChosenSuit, 1);
    PutHandInPlay(3, "...J");
    CountBidSeatSuits();
    CurSuit = 4;
    EXPECT_FALSE(LowestCardOutsideSuit());
    EXPECT_EQ(ChosenSuit, 0);
}

TEST(DiscardTests, MarksAndSuitsLeftOnTheirSuit)
{
    SideSuitMarks = {};
    SideSuitMarkOf(3, kClubs) = true;
    SideSuitMarkOf(3, kDiamonds) = true;
    CurSeat = 3;
    i32 s = 0, h = 9, d = 0, c = 0;
    GetSideMarkedSuits(s, h, d, c);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(h, 9);
    EXPECT_EQ(d, 4);
    EXPECT_EQ(c, 3);

    // The dummy started with two clubs; BidHand (South's dealt hand) holds
    // six low clubs: CurSuit moves there and stays.
    Side("3t", "A2..765432.AK3", "5432.J4.QJ.5432");
    DummyShape = TDummyShapeRec{4, 2, 2, 5, 0, 0};
    CurSuit = 1;
    SeatSuitMarks = {};
    EXPECT_TRUE(FindSuitDummyShortBidLong());
    EXPECT_EQ(CurSuit, 3);
    EXPECT_EQ(ChosenSuit, 1);
    EXPECT_EQ(CurCardIdx, 6);
    EXPECT_TRUE(SeatSuitMarkOf(3, 1));

    // West's queen is left on top after South (an opponent) played the
    // jack of spades; after partner's jack it is not.
    Side("4h", "", "", 4);
    PutHandInPlay(4, "Q2.32.2.2");
    PutHandInPlay(1, "54.54.4.4");
    SeatToPlay(4);
    PlayedCards = {};
    PlayedCards[1][1] = TCardRec{kJack, 1, false, 0, 0, 0, 0, 0, 3};
    ChosenSuit = 0;
    CurSuit = 4;
    DefSuitSlots = {};
    EXPECT_TRUE(FindQueenAfterJackPlayed());
    EXPECT_EQ(CurSuit, 1);
    EXPECT_EQ(DefSuitSlotOf(4), 1);
    PlayedCards[1][1].Seat = 2;  // partner's jack
    CurSuit = 4;
    ChosenSuit = 0;
    EXPECT_FALSE(FindQueenAfterJackPlayed());
    EXPECT_EQ(CurSuit, 4);
}
