#include <gtest/gtest.h>
#include <vector>

#include "core/seats.h"
#include "core/sides.h"
#include "core/prefs.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"

using namespace kestrix;

namespace {
void SetSeat(i32 seat)
{
    switch (seat) {
    case 1: SetBidSeatN(); break;
    case 2: SetBidSeatE(); break;
    case 3: SetBidSeatS(); break;
    default: SetBidSeatW(); break;
    }
}
} // namespace

TEST(SideAccessors, OwnReadersTakeTheActingSideAndOppReadersTheOther)
{
    Auction.LastCallNS = {'2', 'h', 'S'};
    Auction.LastCallEW = {'2', 's', 'W'};
    Auction.LastSuitNS = 'h';
    Auction.LastSuitEW = 's';
    DealState.RoundNS = 2;
    DealState.RoundEW = 1;
    Auction.StaymanNS = true;
    for (i32 seat = 1; seat <= 4; ++seat) {
        SetSeat(seat);
        const bool ns = seat % 2 == 1;
        TCallRec own, opp;
        SideLastCall(own);
        OppLastCall(opp);
        EXPECT_EQ(own.Strain, ns ? 'h' : 's') << seat;
        EXPECT_EQ(opp.Strain, ns ? 's' : 'h') << seat;
        EXPECT_EQ(OppLastSuit(), ns ? 's' : 'h') << seat;
        EXPECT_EQ(SideRound(), ns ? 2 : 1) << seat;
        EXPECT_EQ(OppRound(), ns ? 1 : 2) << seat;
        EXPECT_EQ(SideUsedStayman(), ns) << seat;
        EXPECT_EQ(OppUsedStayman(), !ns) << seat;
        EXPECT_EQ(SideLastCallSuit(), ns ? 2 : 1) << seat;
    }
}

TEST(SideAccessors, CopiesLeaveTheArgumentAloneForNoSeat)
{
    BidSeat = 0;
    TCallRec call{'7', 't', 'N'};
    Auction.LastCallNS = {'1', 'c', 'N'};
    SideLastCall(call);
    EXPECT_EQ(call, (TCallRec{'7', 't', 'N'}));
    EXPECT_EQ(SideRound(), 0);
}

TEST(SideAccessors, AStaleFirstBidIsReturnedOnceThenBlanked)
{
    Auction.FirstBidNS = {'1', 's', 'E'};
    SetBidSeatN();
    TCallRec bid;
    SideFirstBid(bid);
    EXPECT_EQ(bid, (TCallRec{'1', 's', 'E'}));
    SideFirstBid(bid);
    EXPECT_EQ(bid, kEmptyCall);

    // The second bid hands out the blanks at once.
    DealState.SecondBidEW = {'2', 'c', 'S'};
    SetBidSeatW();
    SideSecondBid(bid);
    EXPECT_EQ(bid, kEmptyCall);
    // The side's own call stays.
    DealState.SecondBidEW = {'2', 'c', 'E'};
    SideSecondBid(bid);
    EXPECT_EQ(bid, (TCallRec{'2', 'c', 'E'}));
}

TEST(SideAccessors, SixthAndSeventhKeepTheFirstStoreFourthTheLast)
{
    Auction.SavedCallBNS = Auction.SavedCallDNS = Auction.SavedCallENS = kEmptyCall;
    SetBidSeatS();
    Auction.Contract = {'3', 'h', 'S'};
    StoreSideFourthBid();
    StoreSideSixthBid();
    StoreSideSeventhBid();
    Auction.Contract = {'4', 'h', 'N'};
    StoreSideFourthBid();
    StoreSideSixthBid();
    StoreSideSeventhBid();
    TCallRec bid;
    SideFourthBid(bid);
    EXPECT_EQ(bid, (TCallRec{'4', 'h', 'N'}));
    SideSixthBid(bid);
    EXPECT_EQ(bid, (TCallRec{'3', 'h', 'S'}));
    SideSeventhBid(bid);
    EXPECT_EQ(bid, (TCallRec{'3', 'h', 'S'}));
    SetBidSeatE();
    OppSixthBid(bid);
    EXPECT_EQ(bid, (TCallRec{'3', 'h', 'S'}));
}

TEST(SideAccessors, AgreedStrainOnlyMovesUpAndBlankResets)
{
    SetBidSeatN();
    AgreedStrainNS = 'b';
    SetSideAgreedSuit('s');
    SetSideAgreedSuit('h');
    EXPECT_EQ(SideAgreedSuit(), 's');
    SetSideAgreedSuit('t');  // ignored
    EXPECT_EQ(SideAgreedSuit(), 's');
    SetSideAgreedSuit('b');
    SetSideAgreedSuit('c');
    EXPECT_EQ(SideAgreedSuit(), 'c');
    EXPECT_EQ(SideAgreedSuitNum(), 3);
    SetBidSeatE();
    EXPECT_EQ(OppAgreedSuit(), 'c');
}

TEST(SideAccessors, JumpBidAlertStaysWhileTheOtherSideHasJumped)
{
    Prefs.AJumpB = 1;
    SetBidSeatE();
    MarkSideJumpBid();
    SetBidSeatN();
    MarkSideJumpBid();
    EXPECT_TRUE(JumpBidAlert);
    ClearSideJumpBid();
    EXPECT_FALSE(SideJumpBid());
    EXPECT_TRUE(JumpBidAlert);
    SetBidSeatW();
    ClearSideJumpBid();
    EXPECT_FALSE(JumpBidAlert);
}

TEST(SideAccessors, TwoOverOneForcesGameWithForcingNotrumpElseMarksTheCall)
{
    Prefs.A2Over1 = 1;
    SetBidSeatS();
    Prefs.Forcing1NTF = 1;
    Auction.FirstBidNS = {'1', 's', 'N'};
    Auction.NewStrain = 'h';
    MarkSideTwoOverOne();
    bool forced = false;
    GetSideFlag(forced);
    EXPECT_TRUE(forced);
    EXPECT_FALSE(SideCallFlag());
    EXPECT_TRUE(TwoOverOneAlert);
    ClearSideTwoOverOne();
    GetSideFlag(forced);
    EXPECT_FALSE(forced);
    EXPECT_FALSE(TwoOverOneAlert);

    // Clubs over a diamond opening is no game force.
    Auction.FirstBidNS = {'1', 'd', 'N'};
    Auction.NewStrain = 'c';
    MarkSideTwoOverOne();
    GetSideFlag(forced);
    EXPECT_FALSE(forced);
    EXPECT_TRUE(SideCallFlag());
    EXPECT_TRUE(SideTwoOverOne());
}

TEST(SeatTables, EachTableKeepsItsOwnSeatOrder)
{
    // PassedHandF is N, S, W, E: mark East's entry.
    SetBidSeatE();
    MarkPassedHand();
    EXPECT_TRUE(PassedHandF[3]);
    SetBidSeatW();
    EXPECT_TRUE(PartnerIsPassedHand());
    EXPECT_FALSE(IsPassedHand());
    SetBidSeatN();
    EXPECT_TRUE(LhoIsPassedHand());
    EXPECT_FALSE(RhoIsPassedHand());

    // JumpShiftMade is N, E, W, S.
    Prefs.AJumpShiftFF = 1;
    SetBidSeatS();
    MarkJumpShift('h');
    EXPECT_TRUE(JumpShiftMade[3]);
    EXPECT_TRUE(JumpShiftAlert);
    SetBidSeatN();
    EXPECT_TRUE(PartnerJumpShifted());
    SetBidSeatE();
    EXPECT_TRUE(OppJumpShifted());
    SetBidSeatE();
    MarkJumpShift('t');  // a notrump jump shift raises no alert
    EXPECT_TRUE(JumpShiftMade[1]);

    // PenaltyDblMade is N, E, S, W.
    SetBidSeatW();
    MarkPenaltyDbl();
    EXPECT_TRUE(PenaltyDblMade[3]);
    EXPECT_TRUE(CallFlags[3]);
    SetBidSeatE();
    EXPECT_TRUE(PartnerPenaltyDoubled());
    SetBidSeatS();
    EXPECT_TRUE(OppPenaltyDoubled());
    EXPECT_FALSE(PartnerPenaltyDoubled());

    // The pass counters of DealState.
    DealState.PassCountW = 1;
    SetBidSeatN();
    EXPECT_TRUE(RhoHasPassed());
    EXPECT_FALSE(LhoHasPassed());
    SetBidSeatE();
    EXPECT_TRUE(PartnerHasPassed());
}

TEST(DerivedQueries, PartnerBidSuitAndLengths)
{
    SetBidSeatS();
    Auction.FirstBidNS = {'1', 'h', 'N'};
    EXPECT_EQ(PartnerBidSuit(), 2);
    EXPECT_TRUE(PartnerMadeSideFirstBid());
    Auction.FirstBidNS = {'1', 'c', 'S'};
    DealState.SecondBidNS = {'2', 'd', 'N'};
    EXPECT_EQ(PartnerBidSuit(), 4);
    Auction.FirstBidNS = {'0', 'b', ' '};
    EXPECT_EQ(PartnerBidSuit(), 0);

    SpadeLen = 5;
    HeartLen = 3;
    Auction.FirstBidNS = {'1', 's', 'N'};
    EXPECT_EQ(LenInSideFirstBidSuit(), 5);
    Auction.FirstBidNS = {'1', 't', 'N'};
    EXPECT_EQ(LenInSideFirstBidSuit(), 0);
}

TEST(DerivedQueries, LengthInTheLastCallSuit)
{
    SetBidSeatN();
    BidHand[2][1] = {13, 2};
    BidHand[2][2] = {5, 2};
    CurSuit = 3;
    i32 len = 0;
    Auction.LastCallNS = kPassCall;
    LenInSideLastCallSuit(len);
    EXPECT_EQ(len, -1);
    EXPECT_EQ(CurSuit, 3);
    Auction.LastCallNS = {'1', 'h', 'N'};
    LenInSideLastCallSuit(len);
    EXPECT_EQ(len, 2);
    EXPECT_EQ(CurSuit, 2);
    Auction.LastCallNS = {'1', 't', 'N'};
    LenInSideLastCallSuit(len);
    EXPECT_EQ(len, 0);
    EXPECT_EQ(CurSuit, 0);
}

TEST(DerivedQueries, TransfersTwoBidsAndFourthSeat)
{
    SetBidSeatN();
    const std::pair<WideChar, WideChar> transfers[] = {
        {'d', 'h'}, {'h', 's'}, {'s', 'c'}, {'t', 'd'}, {'c', 'b'}, {' ', 'b'}};
    for (auto [shown, meant] : transfers) {
        Auction.LastSuitEW = shown;
        EXPECT_EQ(OppLastSuitTransfer(), meant) << shown;
    }

    Auction.FirstBidEW = {'1', 'd', 'E'};
    DealState.SecondBidEW = {'1', 'b', ' '};
    EXPECT_FALSE(OppMadeTwoBids());
    DealState.SecondBidEW = {'0', 'p', 'W'};
    EXPECT_TRUE(OppMadeTwoBids());

    // Dealer East: East, South and West passed, North has not called.
    Auction.Dealer = 2;
    DealState.PassCountE = DealState.PassCountS = DealState.PassCountW = 1;
    DealState.PassCountN = 0;
    Auction.Contract = kPassCall;
    EXPECT_TRUE(FourthSeatAfterThreePasses());
    DealState.PassCountN = 1;
    EXPECT_FALSE(FourthSeatAfterThreePasses());
}

TEST(UndoLastBid, DropsTheNewestReviewCallAndRestoresTheContract)
{
    StartAuctionRecord(false);
    SetBidSeatN();
    AddCallToReview('1', 'h');
    SetBidSeatE();
    AddCallToReview('2', 'c');
    Auction.LastBid = {'1', 'h', 'N'};
    Auction.Contract = {'2', 'c', 'E'};
    Auction.LastCaller = 2;
    UndoLastBid();
    EXPECT_EQ(RecordedCallCount(), 1);
    EXPECT_EQ(LastRecordedCall()->By, 'N');
    EXPECT_EQ(Auction.Contract, Auction.LastBid);
    EXPECT_EQ(Auction.LastCaller, 1);
}

// A bid over a doubled or redoubled contract, taken back, leaves the double
// standing: the contract is marked and the factor restored, as they were.
TEST(UndoLastBid, PutsBackTheDoubleOrRedoubleStandingOnTheLastBid)
{
    struct Case {
        const char* name;
        std::vector<RecordedCall> before;
        WideChar by;
        i32 factor;
    };
    const Case cases[] = {
        {"double", {{'N', '2', 'h'}, {'E', 'D', 'b'}}, 'D', 2},
        {"double then a pass", {{'N', '2', 'h'}, {'E', 'D', 'b'}, {'S', 'P', ' '}}, 'D', 2},
        {"redouble", {{'N', '2', 'h'}, {'E', 'D', 'b'}, {'S', 'R', 'D'}}, 'Z', 4},
        {"no double", {{'N', '2', 'h'}, {'E', 'P', ' '}}, 'N', 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAuctionRecord(false);
        AuctionCalls = c.before;
        AuctionCalls.push_back({'W', '3', 'c'});
        Auction.LastBid = {'2', 'h', 'N'};
        Auction.Contract = {'3', 'c', 'W'};
        Auction.DblFactor = 1;
        UndoLastBid();
        EXPECT_EQ(RecordedCallCount(), static_cast<i32>(c.before.size()));
        EXPECT_EQ(Auction.Contract.Level, '2');
        EXPECT_EQ(Auction.Contract.Strain, 'h');
        EXPECT_EQ(Auction.Contract.By, c.by);
        EXPECT_EQ(Auction.DblFactor, c.factor);
    }
}
