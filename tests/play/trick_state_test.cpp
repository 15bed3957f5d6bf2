#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/trick_state.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Declare(const char* call, const char* south, const char* north, const char* east = "", const char* west = "")
{
    SetContract(call, 3);
    PutHandInPlay(3, south);
    PutHandInPlay(1, north);
    PutHandInPlay(2, east);
    PutHandInPlay(4, west);
    PlayedCards = {};
    SeatToPlay(3);
    DeriveStartOfPlay();
}

void DummyShapeOf(i32 s, i32 h, i32 c, i32 d)
{
    DummyShape.SpadeLen = s;
    DummyShape.HeartLen = h;
    DummyShape.ClubLen = c;
    DummyShape.DiamondLen = d;
}

} // namespace

TEST(TrickState, TheDummysShapeAndTheSidesFits)
{
    DummyShapeOf(4, 3, 3, 3);
    EXPECT_EQ(DummyShortestSuit(), 0);
    DummyShapeOf(5, 4, 3, 1);
    EXPECT_EQ(DummyShortestSuit(), 4);
    Declare("3t", "AK2.K32.AQT9.J3", "J4.Q54.KJ8765.5");
    DummyShape.LongSuit = 3;
    EXPECT_TRUE(DummyLongestSuitHasTenCards());
    DummyShape.LongSuit = 0;
    EXPECT_FALSE(DummyLongestSuitHasTenCards());
    ChosenSuit = 1;
    EXPECT_TRUE(ChosenSuitShortFit());
    ChosenSuit = 3;
    EXPECT_FALSE(ChosenSuitShortFit());
    FourHonourSuits = {};
    FourHonourSuits[2] = true;
    CurSuit = 2;
    EXPECT_TRUE(IsSolidMidFitSuit());
    // Hearts and spades both eight long: no strictly longest fit.
    HeldSpadeLen = 4, HeldHeartLen = 4, HeldClubLen = 3, HeldDiamondLen = 2;
    CountedSpadeLen = 4, CountedHeartLen = 4, CountedClubLen = 2, CountedDiamondLen = 3;
    EXPECT_EQ(LongestCountedFitSuit(), 0);
    CountedHeartLen = 5;
    EXPECT_EQ(LongestCountedFitSuit(), 2);
    PutHandInPlay(1, "");
    CurSuit = 1;
    EXPECT_EQ(PartnerSuitLen(false), 0);
}

TEST(TrickState, OpponentsOutOfTheSuitLed)
{
    // South leads a club: the opponents hold none / one.
    Declare("3t", "AK2.K32.AQT9.J3", "J4.Q54.KJ8765.5");
    SetTrick({});
    TrickPos = 1;
    LeadCard = TCardRec{};
    LeadCard.Suit = 3;
    SetPlayed("..432.");
    CurSuit = 0;
    EXPECT_TRUE(OppsOutOfLedSuit());  // 3 played + 4 + 6 = 13
    SetPlayed("..32.");
    EXPECT_TRUE(OppsOutOfLedSuit());  // one out, and South holds the master
    PutHandInPlay(3, "AK2.K32.QT9.J3");
    CountBidSeatSuits();
    SetPlayed("..A32.");
    EXPECT_FALSE(OppsOutOfLedSuit());  // one out, and the master is partner's king
    // Fourth hand with one card out: false even with the master.
    Declare("3t", "AK2.K32.AQT9.J3", "J4.Q54.KJ876.5");
    SetPlayed("..32.");
    SetTrick({{4, "C2"}, {1, "C3"}, {2, "D4"}});
    TrickPos = 4;
    CurSuit = 3;
    EXPECT_FALSE(OppsOutOfLedSuit());
    EXPECT_FALSE(OppsOutOfSuit(false));
    ChosenSuit = 1;
    EXPECT_FALSE(OppsOutOfSuit(true));
    EXPECT_EQ(CurSuit, 3);
}

TEST(TrickState, TheDummyInTheTrick)
{
    Declare("4h", "AK2.K32.AQT9.J3", "J4.Q54.KJ76.54", "Q75.AJ.532.KQ2", "T3.T9.84.AT9876");
    SetTrick({});
    TrickPos = 1;
    EXPECT_FALSE(DummyAlreadyPlayed());
    SetTrick({{4, "D6"}, {1, "D4"}});
    TrickPos = 3;
    EXPECT_TRUE(DummyAlreadyPlayed());
    BidLetter = 'E';
    EXPECT_EQ(NextSeatLetter(), 'S');
    // West led a heart; the dummy's queen wins over the ace played before
    // and South's king behind it.
    SetTrick({{4, "H9"}, {1, "HQ"}, {2, "H5"}});
    SetPlayed(".AQ95..");
    WinningCard = TCardRec{11, 2, false, 0, 0, 0, 0, 0, 1};
    TrickPos = 4;
    SeatToPlay(3);
    EXPECT_TRUE(DummyWinsTrick());
    EXPECT_EQ(CurSeat, 3);
    EXPECT_TRUE(DummyCanRuffSuit(3) == false);
    PutHandInPlay(1, "J4.Q54..54");
    EXPECT_TRUE(DummyCanRuffSuit(3));
    EXPECT_FALSE(DummyCanRuffSuit(2));
}

TEST(TrickState, HonoursEvenWithTheDummyAndTheDummyOutlasting)
{
    // North is the dummy and East plays after it.
    Declare("3t", "AK2.K32.AQT9.J3", "J4.Q54.KJ76.754", "Q75.AJ.532.K92", "T3.T9.84.AQT86");
    SeatToPlay(2);
    CurSuit = 4;
    // East K-9-2 against the dummy's 7-5-4: equal lengths, the king's second
    // card above the dummy's: the honour is not even.
    EXPECT_FALSE(TopHonourEvenWithDummy());
    PutHandInPlay(2, "Q75.AJ.532.K32");
    CountBidSeatSuits();
    EXPECT_TRUE(TopHonourEvenWithDummy());
    PutHandInPlay(2, "Q75.AJ.532.K3");
    CountBidSeatSuits();
    CountDummySuits();
    EXPECT_TRUE(DummyOutlastsNoMaster());  // the dummy holds three to East's two
    SeatToPlay(4);
    CurSuit = 4;
    EXPECT_FALSE(DummyOutlastsNoMaster());  // West does not play after the dummy
}

TEST(TrickState, AuctionAndOpeningLeadReads)
{
    Declare("4h", "AK2.K32.AQT9.J3", "J4.Q54.KJ76.754", "Q75.AJ.532.K92", "T3.T9.84.AQT86");
    SeatToPlay(3);
    Auction.SavedCallAEW = TCallRec{'2', 'c', 'E'};
    SetPlayed("..K8765432.");
    EXPECT_TRUE(OppThirdBidSuitNearlyGone());  // 8 played + 4 held
    SetPlayed("..765432.");
    EXPECT_FALSE(OppThirdBidSuitNearlyGone());
    Auction.SavedCallAEW = TCallRec{'2', 't', 'E'};
    EXPECT_FALSE(OppThirdBidSuitNearlyGone());

    SeatToPlay(4);
    OpeningLd = TOpeningLdRec{4, 5, 3, 'W'};
    PutHandInPlay(4, "T3.T9.8.AQT86");
    CountBidSeatSuits();
    EXPECT_EQ(OpeningLeadSingletonSuit(), 3);
    OpeningLd.Leader = 'E';
    EXPECT_EQ(OpeningLeadSingletonSuit(), 0);
}

TEST(TrickState, SideMarksAndAnHonourDropped)
{
    SideSuitMarks = {};
    CurSeat = 4;
    CurSuit = 3;
    MarkSuitForSide();
    EXPECT_TRUE(SideSuitMarkOf(4, 3));
    EXPECT_TRUE(SideSuitMarkOf(2, 3));
    EXPECT_FALSE(SideSuitMarkOf(1, 3));

    // South led the ace of hearts to the last trick; West dropped the
    // queen. South, on lead again, takes West to be out of hearts.
    Declare("3t", "AK2.K32.AQT9.J3", "J4.Q54.KJ76.754");
    ShowedOut = {};
    LastTrick[1] = TCardRec{13, 2, false, 0, 0, 0, 0, 0, 3};
    LastTrick[2] = TCardRec{11, 2, false, 0, 0, 0, 0, 0, 4};
    LastTrick[3] = TCardRec{3, 2, false, 0, 0, 0, 0, 0, 1};
    LastTrick[4] = TCardRec{2, 2, false, 0, 0, 0, 0, 0, 2};
    LeadCard = LastTrick[1];
    SetPlayed(".AQ43..");
    SetTrick({});
    CardsPlayedBy(3) = 1;
    CurSuit = 2;
    EXPECT_TRUE(HonourDropShowsOut());
    EXPECT_TRUE(ShowedOutOf(4, 2));
    EXPECT_EQ(CurrentTrick[1].Suit, 0);
    EXPECT_EQ(CurSeat, 3);
    LastTrick[2].Rank = 9;
    EXPECT_FALSE(HonourDropShowsOut());  // no honour dropped
}
