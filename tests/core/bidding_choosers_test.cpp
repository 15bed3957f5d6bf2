// The shared choosers: the unbid suit to name and the strong two-level
// opening.
#include <gtest/gtest.h>

#include "bidding/common/bidding_choosers.h"
#include "core/calls.h"
#include "bidding/common/doubles.h"
#include "core/sides.h"
#include "core/evaluation.h"
#include "core/seats.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Bid(i32 seat, WideChar level, WideChar strain)
{
    ActAs(seat);
    Auction.NewLevel = level;
    MakeBid(strain);
}

// North opened `northStrain` at the one level and East overcalled 1D or
// bid `eastStrain`; South holds `hand` and is to act.
void SouthAfter(WideChar northStrain, WideChar eastStrain, const std::string& hand)
{
    FreshDeal(1);
    SetDealtHandSHCD(3, hand);
    BuildPointTable();
    Bid(1, '1', northStrain);
    Bid(2, eastStrain == 's' ? '1' : '2', eastStrain);
    ActAs(3);
    LoadHandBySuit();
    CountSuitLengths();
    GetTotalPoints(3, TotalPts);
}

} // namespace

TEST(PickUnbidSuit, MajorsFourFourByPartnersSuit)
{
    WideChar strain = 'x';
    SouthAfter('c', 'd', "AJ32.KQ32.32.432");
    ASSERT_TRUE(PickUnbidSuit('0', strain));
    EXPECT_EQ(strain, 'h');
    EXPECT_EQ(Auction.NewLevel, '1');

    SouthAfter('h', 'd', "AJ32.KQ32.32.432");
    ASSERT_TRUE(PickUnbidSuit('0', strain));
    EXPECT_EQ(strain, 's');
}

TEST(PickUnbidSuit, NeverTheOpponentsSuitNorTheExcludedOne)
{
    WideChar strain = 'x';
    SouthAfter('c', 's', "AJ32.KQ32.32.432");
    ASSERT_TRUE(PickUnbidSuit('0', strain));
    EXPECT_EQ(strain, 'h');
    strain = 'x';
    EXPECT_FALSE(PickUnbidSuit('h', strain));
    EXPECT_EQ(strain, 'x');
}

TEST(OpenStrongTwo, ThirtyTwoPointsBalancedOpensTheLowestFourCardSuit)
{
    FreshDeal(1);
    SetDealtHandSHCD(1, "AKQJ.AKQ.AKQJ.KQ");
    BuildPointTable();
    ActAs(1);
    LoadHandBySuit();
    CountSuitLengths();
    GetTotalPoints(1, TotalPts);
    bool done = false;
    WideChar strain = 'x';
    OpenStrongTwo(done, strain);
    EXPECT_TRUE(done);
    EXPECT_EQ(strain, 'c');
    EXPECT_EQ(Auction.NewLevel, '2');
    EXPECT_TRUE(Auction.StrongTwoOpenedNS);
}

namespace {

// North opened 1H and East doubled for take-out; South holds `hand`.
void SouthAfterTakeoutDouble(const std::string& hand)
{
    FreshDeal(1);
    SetDealtHandSHCD(3, hand);
    BuildPointTable();
    Bid(1, '1', 'h');
    StoreSideFirstBid();
    ActAs(2);
    SideDblF = true;
    RecordSideTakeoutDbl();
    NoteOpponentLetters();
    MakeDoubleCall();
    ActAs(3);
    LoadHandBySuit();
    LoadAdjustedPoints();
    GetTotalPoints(3, TotalPts);
}

} // namespace

TEST(RespondToOpeningBid, AfterATakeoutDoubleAWeakHandPassesAndABalancedEightJumpsInNotrump)
{
    WideChar strain = 'x';
    bool done = true;
    SouthAfterTakeoutDouble("KQ2.J32.J432.432");  // 7 points, one quick trick
    PassChosenF = false;
    RespondToOpeningBid(strain, done);
    EXPECT_FALSE(done);
    EXPECT_TRUE(PassChosenF);

    // Eight total points, balanced: the jump to 3NT.
    SouthAfterTakeoutDouble("AK2.432.65432.32");
    PassChosenF = false;
    RespondToOpeningBid(strain, done);
    EXPECT_FALSE(PassChosenF);
    EXPECT_TRUE(done);
    EXPECT_EQ(strain, 't');
    EXPECT_EQ(Auction.NewLevel, '3');
}

TEST(RespondToOpeningBid, FourCardSupportWithValuesRaisesAfterTheDouble)
{
    WideChar strain = 'x';
    bool done = false;
    SouthAfterTakeoutDouble("K32.KJ32.Q432.32");
    RespondToOpeningBid(strain, done);
    EXPECT_TRUE(done);
    EXPECT_EQ(strain, 'h');
    EXPECT_EQ(SideAgreedSuit(), 'h');
}
