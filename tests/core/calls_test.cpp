#include <gtest/gtest.h>

#include "core/calls.h"
#include "core/part_score.h"
#include "flow/resets.h"
#include "core/seats.h"
#include "flow/deck.h"
#include "flow/flow_flags.h"
#include "platform/headless/headless_platform.h"
#include "core/score_sheet.h"
#include "core/prefs.h"
#include "core/auction_record.h"

using namespace kestrix;

namespace {

class Calls : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseHeadlessPlatform(3);
        ResetPerDealState();
        ResetAuctionState();
        StartAuctionRecord(false);
        Auction.Contract = kEmptyCall;
        Auction.LastBid = kEmptyCall;
        Auction.FirstBidNS = Auction.FirstBidEW = kEmptyCall;
        Auction.DblFactor = 1;
        LastDoubler = '0';
        NegDoubler = ' ';
        // Plenty of points for every seat, so no bid is dropped as weak.
        for (i32 i = 0; i <= 15; ++i) PointTable[i] = 14;
        FillDeck();
        DealDeck();
        SortHands();
    }

    void Seat(i32 seat)
    {
        switch (seat) {
        case 1: SetBidSeatN(); break;
        case 2: SetBidSeatE(); break;
        case 3: SetBidSeatS(); break;
        default: SetBidSeatW(); break;
        }
    }

    // One bid asked by a rule: level and strain for the seat.
    void Bid(i32 seat, WideChar level, WideChar strain)
    {
        Seat(seat);
        CallFlags = {};
        Auction.NewLevel = level;
        MakeBid(strain);
    }

    const RecordedCall* Last() { return LastRecordedCall(); }
};

} // namespace

TEST_F(Calls, LevelIsRaisedToTheCheapestLegalOne)
{
    struct Case {
        TCallRec contract;  // before the call (by East)
        WideChar level, strain;
        TCallRec result;    // the bid South makes
    };
    const Case cases[] = {
        {kEmptyCall, '1', 'c', {'1', 'c', 'S'}},
        {{'1', 's', 'E'}, '1', 'h', {'2', 'h', 'S'}},
        {{'2', 'c', 'E'}, '1', 'h', {'2', 'h', 'S'}},
        {{'3', 'c', 'E'}, '2', 'h', {'4', 'h', 'S'}},
        {{'1', 'h', 'E'}, '3', 's', {'3', 's', 'S'}},
        {{'2', 'd', 'E'}, '1', 't', {'2', 't', 'S'}},
    };
    for (const Case& c : cases) {
        SetUp();
        Auction.Contract = Auction.LastBid = c.contract;
        Bid(3, c.level, c.strain);
        EXPECT_FALSE(PassChosenF);
        EXPECT_EQ(Auction.Contract, c.result) << c.level << c.strain;
        EXPECT_EQ(Auction.LastBid, c.result);
        EXPECT_EQ(Auction.LastCallNS, c.result);
        EXPECT_EQ(Auction.LastCaller, 3);
        EXPECT_EQ(DealState.RoundNS, 1);
        ASSERT_NE(Last(), nullptr);
        EXPECT_EQ(Last()->Level, c.result.Level);
        EXPECT_EQ(Last()->By, 'S');
    }
}

TEST_F(Calls, NoRaisePastSevenTheCallBecomesAPass)
{
    Auction.Contract = Auction.LastBid = {'7', 's', 'E'};
    Bid(3, '7', 'h');
    EXPECT_FALSE(PassChosenF);  // cleared again after the pass (no negative double)
    EXPECT_EQ(Auction.Contract, (TCallRec{'7', 's', 'E'}));
    ASSERT_NE(Last(), nullptr);
    EXPECT_EQ(Last()->Level, 'P');
    EXPECT_EQ(DealState.PassCountS, 1);
    EXPECT_EQ(Auction.LastCallNS, kPassCall);
    EXPECT_EQ(DealState.RoundNS, 0);
}

TEST_F(Calls, WeakHandUnderTheContractStrainPasses)
{
    Auction.Contract = Auction.LastBid = {'2', 's', 'E'};
    PointTable[8 + 2] = 9;  // South's total points (N, E, S, W)
    Bid(3, '2', 'h');
    ASSERT_NE(Last(), nullptr);
    EXPECT_EQ(Last()->Level, 'P');
    EXPECT_EQ(Auction.Contract, (TCallRec{'2', 's', 'E'}));

    // With the level fixed by the rule the bid stands (raised to 3H).
    SetUp();
    Auction.Contract = Auction.LastBid = {'2', 's', 'E'};
    PointTable[8 + 2] = 9;
    LevelFixedF = true;
    Bid(3, '2', 'h');
    EXPECT_EQ(Auction.Contract, (TCallRec{'3', 'h', 'S'}));
}

TEST_F(Calls, NoStrainRecordsNothingAndBooksNothing)
{
    Auction.Contract = Auction.LastBid = {'1', 'd', 'E'};
    Bid(3, '1', 'b');
    EXPECT_TRUE(Last() == nullptr);
    EXPECT_EQ(RecordedCallCount(), 0);
    EXPECT_EQ(Auction.Contract, (TCallRec{'1', 'd', 'E'}));
    EXPECT_EQ(DealState.RoundNS, 0);
}

TEST_F(Calls, PassCountersFollowTheSeatsInTheirOwnOrder)
{
    for (i32 seat = 1; seat <= 4; ++seat) {
        Seat(seat);
        CountPass();
    }
    EXPECT_EQ(DealState.PassCountN + DealState.PassCountE + DealState.PassCountS + DealState.PassCountW, 4);
    // A bid clears the bidder's and its right-hand opponent's counters.
    Bid(2, '1', 'c');  // East: right-hand opponent North
    EXPECT_EQ(DealState.PassCountE, 0);
    EXPECT_EQ(DealState.PassCountN, 0);
    EXPECT_EQ(DealState.PassCountS, 1);
    EXPECT_EQ(DealState.PassCountW, 1);
}

namespace {

// South opened one of a suit; North raises with a part score on the sheet.
class PartScore : public Calls {
protected:
    void Open(WideChar strain, i32 belowNS)
    {
        Prefs.Chicago = 0;
        BelowLine[1][kRowTotal] = belowNS;
        Bid(3, '1', strain);
        Auction.FirstBidNS = Auction.Contract;
        ASSERT_EQ(Auction.Contract, (TCallRec{'1', strain, 'S'}));
        Seat(4);
        PassBid();
        CountPass();
    }
};

} // namespace

TEST_F(PartScore, GameRaiseIsCutToWhatTheScoreNeeds)
{
    struct Case {
        WideChar strain;
        i32 below;
        TCallRec contract;  // after North's raise to game
        bool pass;
    };
    const Case cases[] = {
        {'s', 70, {'1', 's', 'S'}, true},   // partner's 1S already makes game
        {'s', 40, {'2', 's', 'N'}, false},
        {'h', 20, {'3', 'h', 'N'}, false},
        {'s', 10, {'4', 's', 'N'}, false},  // too small a part score to guard
        {'s', 100, {'4', 's', 'N'}, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Open(c.strain, c.below);
        Bid(1, '4', c.strain);
        EXPECT_EQ(Auction.Contract, c.contract) << c.below;
        ASSERT_NE(Last(), nullptr);
        EXPECT_EQ(Last()->Level == 'P', c.pass) << c.below;
    }
}

TEST_F(PartScore, NothingIsLimitedInChicagoDuringAnAceAskOrForANewSuit)
{
    SetUp();
    Open('s', 40);
    Prefs.Chicago = 1;
    Bid(1, '4', 's');
    EXPECT_EQ(Auction.Contract, (TCallRec{'4', 's', 'N'}));

    SetUp();
    Open('s', 40);
    BlackwoodAsker = 'N';
    Bid(1, '4', 's');
    EXPECT_EQ(Auction.Contract, (TCallRec{'4', 's', 'N'}));

    SetUp();
    Open('s', 40);
    Bid(1, '4', 'h');  // a new suit, neither notrump nor agreed
    EXPECT_EQ(Auction.Contract, (TCallRec{'4', 'h', 'N'}));
}

TEST_F(PartScore, AWeakHandPassLeavesTheOpponentsContractAlone)
{
    Prefs.Chicago = 0;
    BelowLine[1][kRowTotal] = 80;
    Bid(3, '1', 'c');  // South opens 1C
    Auction.FirstBidNS = Auction.Contract;
    Seat(4);
    PassBid();
    CountPass();
    Seat(1);
    PassBid();
    CountPass();
    Bid(2, '2', 't');  // East 2NT
    Auction.FirstBidEW = Auction.Contract;
    ASSERT_EQ(Auction.Contract, (TCallRec{'2', 't', 'E'}));
    PointTable[8 + 2] = 8;  // South is weak: its 4H becomes a pass
    Bid(3, '4', 'h');
    EXPECT_EQ(Last()->Level, 'P');
    EXPECT_EQ(Auction.Contract, (TCallRec{'2', 't', 'E'}));
}
