// The meaning the bidding rules give the user's double: what is recorded,
// and the lead-directing marks of a penalty double.
#include <gtest/gtest.h>

#include "bidding/common/lead_directing_doubles.h"
#include "bidding/competitive/user_doubles.h"
#include "core/bid_memory.h"
#include "core/deal_flags.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South (the user) holds `hand` and is to act after the opponents' first two
// bids, the second of them the contract.
void AfterOpponentsBid(const std::string& hand, TCallRec first, TCallRec second, i32 oppRound)
{
    UseHeadlessPlatform();
    LoadHand(3, hand);
    TurnMode = -1;
    HumanCallDoneF = false;
    HumanDblEnteredF = false;
    LastDoubler = '0';
    Auction.DblFactor = 1;
    Auction.FirstBidEW = first;
    DealState.SecondBidEW = second;
    Auction.Contract = second;
    Auction.LastBid = second;
    Auction.LastCallEW = second;
    Auction.LastSuitEW = second.Strain;
    DealState.RoundEW = oppRound;
}

} // namespace

TEST(UserDoubles, ThreeNTAfterASuitOpeningAsksForDummysSuit)
{
    // East 1D, West 1S, then West's 3NT.
    AfterOpponentsBid("KQJ94.A5.832.K74", {'1', 'd', 'E'}, {'1', 's', 'W'}, 3);
    Auction.Contract = Auction.LastBid = Auction.LastCallEW = Auction.SavedCallAEW = {'3', 't', 'W'};
    Auction.LastSuitEW = 't';
    Prefs.Basic = 0;
    Prefs.Advanced = 1;
    EXPECT_EQ(RecordUserDouble(), UserDoubleResult::Recorded);
    EXPECT_EQ(Auction.Contract.By, 'D');
    EXPECT_TRUE(HumanCallDoneF);
    EXPECT_EQ(SideRound(), 1);
    EXPECT_TRUE(LeadDirDbl);
    EXPECT_EQ(LeadDirDblBid.Suit, 4);  // East's diamonds
    EXPECT_EQ(PlanSuits[1], 4);        // the defenders' plan suit too
}

TEST(UserDoubles, SlamInTheOpponentsSuitAsksForTheirSideSuit)
{
    AfterOpponentsBid("K94.A5.8432.K742", {'1', 'h', 'E'}, {'3', 'c', 'W'}, 2);
    Auction.Contract = Auction.LastBid = {'6', 'h', 'E'};
    Auction.LastCallEW = Auction.Contract;
    AgreedStrainEW = 'h';
    Prefs.Advanced = 0;
    EXPECT_EQ(RecordUserDouble(), UserDoubleResult::Recorded);
    EXPECT_TRUE(LeadDirDbl);
    EXPECT_EQ(LeadDirDblBid.Level, 6);
    EXPECT_EQ(LeadDirDblBid.Suit, 3);  // West's clubs
    EXPECT_EQ(LeadDirSuit.Suit, 3);
    EXPECT_EQ(LeadDirSuit.Kind, 0);
}

TEST(UserDoubles, ARefusedDoubleRecordsNothing)
{
    AfterOpponentsBid("KQJ94.A5.832.K74", {'1', 'c', 'E'}, {'2', 'c', 'W'}, 1);
    Auction.Contract = Auction.LastBid = {'2', 's', 'N'};  // partner's contract
    DealState.RoundNS = 1;
    DealState.RoundEW = 2;
    EXPECT_EQ(RecordUserDouble(), UserDoubleResult::Refused);
    EXPECT_TRUE(HumanDblEnteredF);
    EXPECT_FALSE(HumanCallDoneF);
    EXPECT_FALSE(LeadDirDbl);
    EXPECT_EQ(Auction.Contract.By, 'N');
}
