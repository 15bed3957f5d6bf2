// Two-suiter and auction tests against the opponents' bidding.
#include <gtest/gtest.h>

#include "core/conventions.h"

#include "core/calls.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "core/prefs.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// A bid, stored as the side's first or second bid as the first-call and
// later deciders store them.
void Bid(i32 seat, WideChar level, WideChar strain, bool first = true)
{
    ActAs(seat);
    Auction.NewLevel = level;
    MakeBid(strain);
    if (first) StoreSideFirstBid();
    else StoreSideSecondBid(Auction.Contract);
}

// East and West bid `first` and `second`; South holds `hand` and acts.
void SouthOver(WideChar first, WideChar second, const std::string& hand)
{
    LoadHand(3, hand);
    Auction.Dealer = 2;
    Bid(2, '1', first);
    Bid(4, '2', second, false);
    LoadHand(3, hand);  // reloads the hand; the opponents' bids stay
}

} // namespace

TEST(TwoSuiterTests, BothUnbidSuitsNeedTwoSuitBidsByTheOpponents)
{
    LoadHand(3, "32.32.AJ32.KQ432");
    Auction.Dealer = 2;
    Bid(2, '1', 's');
    Bid(4, '2', 'h', false);
    ActAs(3);
    EXPECT_TRUE(HasBothUnbidSuits());
    SouthOver('t', 'h', "32.32.AJ32.KQ432");
    EXPECT_FALSE(HasBothUnbidSuits());
}

TEST(TwoSuiterTests, TopAndBottomMichaelsOverAMinorCountsAsInside)
{
    ConvCards.Michaels2HigherF = 1;
    LoadHand(3, "AK43.32.2.Q65432");
    Auction.Dealer = 2;
    Bid(2, '1', 'c');
    ActAs(3);
    EXPECT_TRUE(TwoSuiterHonoursInside(true));
    EXPECT_TRUE(HasMichaelsTwoSuiter());  // four spades and more diamonds than spades
    ConvCards.Michaels2HigherF = 0;
    EXPECT_FALSE(HasMichaelsTwoSuiter());  // plain Michaels shows the majors
}

TEST(TwoSuiterTests, ShortnessAndTransferSuit)
{
    LoadHand(3, "K432.2.AJ32.K432");
    Auction.Dealer = 2;
    Bid(2, '1', 'h');
    ActAs(3);
    EXPECT_TRUE(IsShortInOppSuit());
    Bid(4, '2', 'd', false);
    ActAs(3);
    EXPECT_EQ(OppTransferSuit(), 2);
}
