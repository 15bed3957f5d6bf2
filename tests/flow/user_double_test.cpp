// The user's double and redouble: meaning, recording and refusal.
#include <gtest/gtest.h>

#include "core/bid_memory.h"
#include "core/double_predicates.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/flow_flags.h"
#include "platform/headless/headless_platform.h"
#include "core/auction_record.h"
#include "flow/user_double.h"

using namespace kestrix;

namespace {

// East opened the bidding with `call` and South is to act.
HeadlessPlatform& EastOpened(TCallRec call)
{
    HeadlessPlatform& hp = UseHeadlessPlatform();
    StartAuctionRecord(false);
    TurnMode = -1;
    LastDoubler = '0';
    Auction.DblFactor = 1;
    Auction.Contract = call;
    Auction.LastBid = call;
    Auction.FirstBidEW = call;
    Auction.LastCallEW = call;
    Auction.LastSuitEW = call.Strain;
    DealState.RoundEW = 1;
    SetBidSeatS();
    return hp;
}

} // namespace

TEST(UserDouble, OverAnOneLevelOpeningIsATakeoutDouble)
{
    EastOpened(TCallRec{'1', 'h', 'E'});
    HandleUserDouble();
    EXPECT_TRUE(HumanDblF);
    EXPECT_TRUE(HumanCallDoneF);
    EXPECT_TRUE(SideMadeTakeoutDbl());
    EXPECT_EQ(Auction.Contract.By, 'D');
    EXPECT_EQ(SideRound(), 1);
    const RecordedCall* last = LastRecordedCall();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Level, 'D');
    EXPECT_EQ(last->Strain, 'b');
}

TEST(UserDouble, PartnersContractAndARedoubledOneCannotBeDoubled)
{
    struct Case {
        TCallRec contract;
        TCallRec lastBid;
    };
    const Case cases[] = {
        {{'2', 's', 'N'}, {'2', 's', 'N'}},  // partner's bid
        {{'3', 'c', 'Z'}, {'3', 'c', 'E'}},  // already redoubled
    };
    for (const Case& c : cases) {
        HeadlessPlatform& hp = EastOpened(TCallRec{'1', 'c', 'E'});
        Auction.Contract = c.contract;
        Auction.LastBid = c.lastBid;
        DealState.RoundNS = 1;
        DealState.RoundEW = 2;
        HumanDblEnteredF = false;
        HumanCallDoneF = false;
        HandleUserDouble();
        EXPECT_TRUE(HumanDblEnteredF) << c.contract.By;
        EXPECT_FALSE(HumanCallDoneF);
        EXPECT_EQ(Auction.Contract, c.contract);
        EXPECT_EQ(RecordedCallCount(), 0);  // nothing recorded
        (void)hp;
    }
}
