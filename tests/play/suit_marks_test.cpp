#include <gtest/gtest.h>

#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/conventions.h"
#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/suit_marks.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(SuitMarks, MarkedSuitsComeOutAsTheirNumbersAndLeaveTheOthersAlone)
{
    SeatToPlay(2);
    SeatSuitMarkOf(2, kDiamonds) = true;
    SeatSuitMarkOf(2, kClubs) = true;
    SeatSuitMarkOf(4, kSpades) = true;  // partner's row is not read
    i32 s = 0, h = -7, d = 0, c = 0;
    GetSeatMarkedSuits(s, h, d, c);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(h, -7);
    EXPECT_EQ(d, 4);
    EXPECT_EQ(c, 3);

    PutHandInPlay(2, "K..Q2.J");
    ChosenSuit = 1;
    MarkChosenSuitFlag();
    ChosenSuit = 3;
    MarkChosenSuitFlag();
    EXPECT_TRUE(ChosenSuitMarkOf(2, 1));
    EXPECT_EQ(FirstFlaggedSuitHeld(), 1);
    PutHandInPlay(2, "..Q2.J");
    EXPECT_EQ(FirstFlaggedSuitHeld(), 3);  // spades no longer held

    StartHonourSuitOf(2, kDiamonds) = true;
    EXPECT_EQ(FindMarkedHonourSuit(), 4);
}

TEST(SuitMarks, LedAndSlamMarks)
{
    ClearSuitLedMarks();
    SuitLedMark(kClubs) = true;
    CurSuit = 3;
    ChosenSuit = 4;
    EXPECT_TRUE(IsSuitLedMarked());
    EXPECT_FALSE(IsChosenSuitLedMarked());
    NTSlamSuitMarks = {};
    EXPECT_FALSE(AnySlamSuitMarked());
    EXPECT_EQ(FirstSlamMarkedSuit(), 0);
    NTSlamSuitMark(kDiamonds) = true;
    NTSlamSuitMark(kClubs) = true;
    EXPECT_TRUE(AnySlamSuitMarked());
    EXPECT_EQ(FirstSlamMarkedSuit(), 3);
    EXPECT_TRUE(IsSlamSuitMarked());
}

TEST(SuitMarks, SharedSuitIsKeptOnlyWhenBothHoldTwoCards)
{
    SetContract("4s", 3);
    PutHandInPlay(3, ".AK3..");
    PutHandInPlay(1, ".Q..");
    SeatToPlay(3);
    CurSuit = 2;
    RecordSharedSuit();
    EXPECT_EQ(LeadPlan.DeclSuit, 0);
    EXPECT_EQ(LeadPlan.DeclSeat, 0);
    PutHandInPlay(1, ".Q4..");
    RecordSharedSuit();
    EXPECT_EQ(LeadPlan.DeclSuit, 2);
    EXPECT_EQ(LeadPlan.DeclSeat, 3);
}

TEST(SuitMarks, BidSuitsWithAnHonourOfTheSide)
{
    SetContract("4s", 1);
    BidSuits = {};
    PutHandInPlay(1, ".KJ4..");
    PutHandInPlay(3, ".A92.75.");
    BidSuitOf(1, kHearts) = 'N';
    BidSuitOf(3, kHearts) = 'S';
    BidSuitOf(3, kClubs) = 'S';
    SeatToPlay(1);
    TCallRec call;
    FindSideBidSuitWithHonour(call);
    EXPECT_EQ(call, (TCallRec{'0', 'h', 'S'}));  // South's row comes first
    SideBidSuitLetter(call);
    EXPECT_EQ(call, (TCallRec{'0', 'h', '0'}));
    PutHandInPlay(3, ".92.75.");
    PutHandInPlay(1, ".94..");
    SideBidSuitLetter(call);
    EXPECT_EQ(call, (TCallRec{'0', '0', '0'}));  // no bid suit with an honour
    SeatToPlay(2);
    FindSideBidSuitWithHonour(call);
    EXPECT_EQ(call, (TCallRec{'0', '0', '0'}));  // East-West bid nothing

    SeatToPlay(1);
    ChosenSuit = 3;
    EXPECT_EQ(SideBidChosenSuit(), 3);
    ChosenSuit = 4;
    EXPECT_EQ(SideBidChosenSuit(), 0);
}

TEST(SuitMarks, OpponentsNaturalBidsOfASuit)
{
    SetContract("4s", 1);  // North declares, South is dummy
    ConvCards.EnemyTwoWeakBidF = 1;
    BidSeat = 1;
    struct Case {
        const char* Name;
        TCallRec First, Second, Third;
        i32 Suit;
        bool Want;
    } cases[] = {
        {"a natural diamond bid", {'1', 'd', 'E'}, kEmptyCall, kEmptyCall, 4, true},
        {"the answer to a strong two clubs", {'2', 'c', 'E'}, {'2', 'd', 'W'}, kEmptyCall, 4, false},
        {"diamonds named again later", {'2', 'c', 'E'}, {'2', 'd', 'W'}, {'3', 'd', 'E'}, 4, true},
        {"the contract's strain", {'1', 's', 'E'}, kEmptyCall, kEmptyCall, 1, false},
        {"another suit", {'1', 'h', 'E'}, kEmptyCall, kEmptyCall, 4, false},
    };
    for (const Case& c : cases) {
        Auction.FirstBidEW = c.First;
        DealState.SecondBidEW = c.Second;
        Auction.SavedCallAEW = c.Third;
        Auction.SavedCallBEW = kEmptyCall;
        EXPECT_EQ(OppBidSuitOf(c.Suit), c.Want) << c.Name;
    }
    ConvCards.EnemyTwoWeakBidF = 0;
    Auction.FirstBidEW = {'2', 'c', 'E'};
    DealState.SecondBidEW = {'2', 'd', 'W'};
    Auction.SavedCallAEW = kEmptyCall;
    EXPECT_TRUE(OppBidSuitOf(4));  // without weak twos two clubs is natural
}

TEST(SuitMarks, OpeningLeadSuitAndFirstPlays)
{
    SetContract("3t", 1);
    OpeningLd = TOpeningLdRec{2, 4, 2, 'E'};
    SeatToPlay(3);
    LeadCard = TCardRec{7, 2, false, 0, 0, 0, 0, 0, 2};
    CurSuit = 2;
    ChosenSuit = 0;
    EXPECT_TRUE(LedSuitIsOpeningSuit());
    EXPECT_EQ(ChosenSuit, 2);
    LeadCard.Suit = 3;
    EXPECT_FALSE(LedSuitIsOpeningSuit());

    // South's first plays in hearts.
    FirstPlays = {};
    ChosenSuit = 2;
    EXPECT_TRUE(ChosenSuitFirstPlayNotDeuce());
    FirstPlays[3][2][1] = TCardRec{6, 2};
    EXPECT_FALSE(ChosenSuitFirstPlayNotDeuce());  // one card only
    FirstPlays[3][2][2] = TCardRec{3, 2};
    EXPECT_TRUE(ChosenSuitFirstPlayNotDeuce());
    FirstPlays[3][2][1] = TCardRec{kTwo, 2};
    EXPECT_FALSE(ChosenSuitFirstPlayNotDeuce());

    // East made the opponents' first call: South's right-hand opponent.
    Auction.FirstBidEW = {'1', 'h', 'E'};
    BidSeat = 3;
    EXPECT_FALSE(OppFirstBidByLHO());
    EXPECT_TRUE(OppFirstBidByRHO());
    BidSeat = 1;
    EXPECT_TRUE(OppFirstBidByLHO());
}

TEST(SuitMarks, RightHandOpponentsHighLowInTheOpeningLeadSuit)
{
    SetContract("3t", 1);
    // South to play: West (its LHO) made the opponents' first call and led
    // a heart; East played the eight then the three.
    // East-West's first call is East's pass, recorded with the pass mark.
    Auction.FirstBidEW = {'0', 'p', 'E'};
    OvercallerEW = 'W';
    OpeningLd = TOpeningLdRec{4, 5, 2, 'W'};
    SeatToPlay(3);
    ChosenSuit = 2;
    FirstPlays = {};
    FirstPlays[2][2][1] = TCardRec{7, 2};
    FirstPlays[2][2][2] = TCardRec{2, 2};
    // East-West's first call was East's pass, made by South's right-hand
    // opponent, not by the leader.
    EXPECT_FALSE(RhoHighLowInOpeningLeadSuit());
    Auction.FirstBidEW = {'1', 's', 'W'};
    EXPECT_TRUE(RhoHighLowInOpeningLeadSuit());
    FirstPlays[2][2][2] = TCardRec{9, 2};
    EXPECT_FALSE(RhoHighLowInOpeningLeadSuit());  // low-high
}

TEST(SuitMarks, TenaceMarksOfTheSide)
{
    SetContract("3t", 3);
    PutHandInPlay(3, "AQ4.Q5.K2.");
    PutHandInPlay(1, "32.K.7.");
    SeatToPlay(3);
    AQTenaces = {};
    AQTenaceOf(3, 1) = 1;
    AQTenaceOf(1, 2) = 2;
    AQTenaceOf(1, 3) = 3;
    EXPECT_EQ(FindTenaceSuitBothHold(), 1);
    EXPECT_EQ(FindPartnerTenaceSuit(), 2);  // clubs: South's top is the king
    CurSuit = 3;
    EXPECT_TRUE(PartnerTenaceMarkIn());
    CurSuit = 1;
    EXPECT_FALSE(PartnerTenaceMarkIn());
}
