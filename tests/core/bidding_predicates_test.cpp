// The holding, evaluator and auction predicates of the bidding rules on
// fixed hands and auctions (hands are written spades.hearts.clubs.diamonds).
#include <gtest/gtest.h>

#include "core/auction_position.h"
#include "bidding/common/auction_suits.h"
#include "core/bid_evaluators.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// North to act after `calls` from `dealer`, holding `hand`.
void NorthAfter(i32 dealer, const std::vector<std::string>& calls, const std::string& hand)
{
    FreshDeal(dealer);
    SetDealtHandSHCD(1, hand);
    BuildPointTable();
    ScriptAuction(calls);
    ActAs(1);
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(1, TotalPts);
}

} // namespace

TEST(HoldingPredicates, StoppersAndSingletons)
{
    LoadHand(1, "Q3.J432.A5432.K2");
    EXPECT_FALSE(HasStopper(1));        // Q-x
    EXPECT_TRUE(HasStopperOrJxxx(2));   // J-x-x-x
    EXPECT_TRUE(HasStopper(3));
    EXPECT_TRUE(HasStopper(4));         // K-x
    EXPECT_FALSE(HasStopper(0));
    EXPECT_FALSE(HasStopperOrJxxx(0));

    LoadHand(1, "K.5.AQJ543.98765");
    EXPECT_EQ(SuitOfLength(1), 's');   // the first of two singletons
    EXPECT_TRUE(HasTwoSingletons());
    EXPECT_FALSE(HasTwoSingletonKQJ());  // the heart singleton is small
}

TEST(HoldingPredicates, SuitPickersAndSmallHelpers)
{
    LoadHand(1, "AKJ32.54.AK32.32");
    EXPECT_EQ(NewBiddableSuit(), 's');  // no suit bid yet: spades is not excluded
    i32 c = 0, d = 0;
    OtherTwoOfFour(2, 4, c, d);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(d, 3);
    OtherTwoOfFour(3, 3, c, d);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(d, 0);

    LoadHand(1, "AK543.AKQJ9876..");
    WideChar strain = 'b';
    EXPECT_EQ(EightPlusSuitLen(strain), 8);
    EXPECT_EQ(strain, 'h');

    // The side opened 1S: clubs is the new biddable suit.
    NorthAfter(1, {"1S", "P", "P", "P"}, "Q5432.54.AK32.32");
    ActAs(1);
    EXPECT_EQ(NewBiddableSuit(), 'c');
    EXPECT_EQ(NewFourCardSuit(), 'c');
}

TEST(HoldingPredicates, FirmStopperAndTheOpponentsSuit)
{
    NorthAfter(2, {"1H"}, "32.KJT5.A432.432");
    EXPECT_TRUE(HasFirmStopper(true));   // K-J-10-x
    EXPECT_TRUE(StopsOppSuit(true));
    NorthAfter(2, {"1H"}, "32.K5.A4332.J432");
    EXPECT_FALSE(HasFirmStopper(true));  // K-x only stops it
    EXPECT_TRUE(StopsOppSuit(false));
    NorthAfter(2, {"1H"}, "32.Q5.A4332.J432");
    EXPECT_FALSE(StopsOppSuit(false));
}

TEST(HoldingPredicates, GamblingMinorRecordsTheGambler)
{
    LoadHand(1, "32.54.AKQJ432.32");
    EXPECT_TRUE(FindGambling3NTMinor());
    EXPECT_EQ(Gambling3NTBidder, 'N');
    LoadHand(1, "A2.54.AKQJ432.32");  // an outside ace
    Gambling3NTBidder = 0;
    EXPECT_FALSE(FindGambling3NTMinor());
    EXPECT_EQ(Gambling3NTBidder, 0);
}

TEST(BidEvaluators, HonourCountsAndDefence)
{
    LoadHand(1, "K432.Q54.J54.432");
    CurSuit = 1;
    EXPECT_EQ(CurSuitHCP(), 3);
    LoadHand(1, "AK3.K2.5432.5432");
    EXPECT_EQ(DefensiveTricks(), 3);  // A-K-x 4 halves, K-x 2
    LoadHand(1, "AQ3.Q32.J32.Q432");
    EXPECT_EQ(CountQueens(), 3);
    EXPECT_EQ(CountJacks(), 1);
    EXPECT_TRUE(HoldsQueen());
}

TEST(BidEvaluators, ShortnessAndTakeoutPoints)
{
    // A singleton king in the opponents' first-bid suit: 2 - 3.
    NorthAfter(2, {"1H"}, "A432.K.QJ32.5432");
    EXPECT_EQ(ShortPtsInOppSuits(), -1);
    // 12 total points, 4-1-4-4 with a small singleton heart: D 3, T 15.
    NorthAfter(2, {"1H"}, "KJ32.5.AQ32.Q432");
    EXPECT_TRUE(HasTakeoutDblPoints());
    NorthAfter(2, {"1H"}, "J432.K.Q32.J5432");
    EXPECT_FALSE(HasTakeoutDblPoints());
}

TEST(BidEvaluators, PartnerPreemptTricksByLevelAndVulnerability)
{
    FreshDeal(3, true, false);
    ScriptAuction({"3C", "P"});
    ActAs(1);
    EXPECT_EQ(PartnerPreemptTricks(), 7);
    FreshDeal(3, false, false);
    ScriptAuction({"4S", "P"});
    ActAs(1);
    EXPECT_EQ(PartnerPreemptTricks(), 8);
}

TEST(AuctionPredicates, PositionsAndTheOpponentsFirstCall)
{
    FreshDeal(2);
    ScriptAuction({"1H"});
    ActAs(3);
    EXPECT_FALSE(OppFirstBidByLHO());
    EXPECT_TRUE(OppFirstBidByRHO());
    ActAs(1);
    EXPECT_TRUE(OppFirstBidByLHO());

    // A take-out double as the opponents' first call.
    FreshDeal(3);
    ScriptAuction({"1S", "X"});
    ActAs(1);
    EXPECT_FALSE(OppFirstBidByLHO());
    ActAs(3);
    EXPECT_TRUE(OppFirstBidByLHO());

    FreshDeal(4);
    ScriptAuction({"P", "P"});
    ActAs(2);
    EXPECT_TRUE(IsThirdSeatAfterTwoPasses());
}

TEST(AuctionSuits, ARaisedSuitFillsEverySlot)
{
    FreshDeal(2);
    ScriptAuction({"1S", "P", "2S", "P", "3S", "P", "4S", "P", "P"});
    ActAs(1);
    CollectOppBidSuits();
    EXPECT_EQ(AuctionSuit1, 1);
    EXPECT_EQ(AuctionSuit2, 1);
    EXPECT_EQ(AuctionSuit3, 1);
    EXPECT_EQ(AuctionSuit4, 1);
}

TEST(AuctionSuits, StaymanAndAWeakTwoShowNoSuit)
{
    // 1NT - 2C - 2H - 4H: the 2C asked, the answer's hearts are real.
    FreshDeal(2);
    ScriptAuction({"1N", "P", "2C", "P", "2H", "P", "4H", "P", "P"});
    ActAs(1);
    Auction.StaymanEW = true;  // the opponents used Stayman
    CollectOppBidSuits();
    EXPECT_EQ(AuctionSuit1, 0);  // notrump
    EXPECT_EQ(AuctionSuit4, 2);  // the contract's hearts
}
