// The tests on the user's call against the auction and the bookkeeping
// they do: small auctions made by the call maker, then South's bid as the
// bidding wait leaves it (the contract cell holds it, the last bid is still
// the one before).
#include <gtest/gtest.h>

#include <string>

#include "bidding/common/hand_tests.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "flow/user_call_tests.h"

using namespace kestrix;

namespace {

// `seat` bids level and strain through the call maker; its side's first
// bid is kept as the deciders keep it.
void Bid(i32 seat, WideChar level, WideChar strain)
{
    test::ActAs(seat);
    Auction.NewLevel = level;
    LevelFixedF = true;
    WideChar s = strain;
    MakeBid(s);
    LevelFixedF = false;
    TCallRec first;
    SideFirstBid(first);
    if (first.Strain == ' ') StoreSideFirstBid();
}

// South's bid as the bidding wait has accepted it.
void SouthBids(WideChar level, WideChar strain)
{
    test::ActAs(kSouth);
    HumanBid = TCallRec{level, strain, 'S'};
    Auction.Contract = TCallRec{level, strain, 'S'};
}

} // namespace

TEST(UserCallTests, JumpOverTheLastBidDependsOnWhoMadeIt)
{
    struct Case {
        i32 Bidder;  // who bid 1H: North (partner) or East
        WideChar Level, Strain;
        bool Jump;
    };
    const Case cases[] = {
        {kNorth, '3', 'h', true},  {kNorth, '2', 's', true},  {kNorth, '1', 's', true},
        {kNorth, '2', 'h', false}, {kNorth, '2', 'c', false}, {kEast, '2', 's', true},
        {kEast, '3', 'c', true},   {kEast, '2', 'c', false},  {kEast, '1', 's', false},
    };
    for (const Case& c : cases) {
        test::FreshDeal(c.Bidder);
        Bid(c.Bidder, '1', 'h');
        SouthBids(c.Level, c.Strain);
        EXPECT_EQ(IsJumpOverLastBid(), c.Jump) << c.Bidder << " " << char(c.Level) << char(c.Strain);
    }
}

TEST(UserCallTests, TwoOverOneOnlyBelowTheSidesSuitAndNeverOverNotrump)
{
    struct Case {
        WideChar FirstStrain;
        WideChar Strain;
        bool TwoOverOne;
    };
    const Case cases[] = {{'h', 's', false}, {'h', 'c', true}, {'h', 'd', true}, {'t', 'c', false}};
    for (const Case& c : cases) {
        test::FreshDeal(kNorth);
        Bid(kNorth, '1', c.FirstStrain);
        test::ActAs(kEast);
        PassBid();
        SouthBids('2', c.Strain);
        EXPECT_EQ(IsHumanTwoOverOne(), c.TwoOverOne) << char(c.FirstStrain) << char(c.Strain);
        EXPECT_EQ(SideTwoOverOne(), c.TwoOverOne);
    }
}

TEST(UserCallTests, PartnerDidNotCompeteOverAnOpponentsTwoClubs)
{
    test::SetConvs({{"EnemyTwoWeakBidF", 1}});
    test::FreshDeal(kEast);
    Bid(kEast, '2', 'c');
    test::ActAs(kSouth);
    OvercallerNS = 'N';
    EXPECT_FALSE(PartnerCompetedOverWeakTwo());
    test::FreshDeal(kEast);
    Bid(kEast, '2', 'h');
    test::ActAs(kSouth);
    OvercallerNS = 'N';
    EXPECT_TRUE(PartnerCompetedOverWeakTwo());
}

TEST(UserCallTests, AgreedStrainIsStoredOnlyOnceNeverForNotrumpOrTheOpponentsSuit)
{
    // Partner opened 1H; the user raises to 3H: hearts are agreed.
    test::FreshDeal(kNorth);
    Bid(kNorth, '1', 'h');
    Bid(kEast, '1', 's');
    SouthBids('3', 'h');
    AgreeStrainFromHumanBid();
    EXPECT_EQ(SideAgreedSuit(), 'h');
    // Already agreed: a later suit stores nothing.
    SouthBids('4', 'd');
    AgreeStrainFromHumanBid();
    EXPECT_EQ(SideAgreedSuit(), 'h');

    // The opponents' suit agrees nothing; notrump is never stored.
    for (WideChar strain : {'s', 't'}) {
        test::FreshDeal(kNorth);
        Bid(kNorth, '1', 'h');
        Bid(kEast, '1', 's');
        SouthBids('2', strain);
        AgreeStrainFromHumanBid();
        EXPECT_EQ(SideAgreedSuit(), 'b') << char(strain);
    }
}

TEST(UserCallTests, AceAsksRecordTheAskerOnlyWithTheirConvention)
{
    struct Case {
        int Blackwood, Gerber;
        WideChar Level, Strain;
        WideChar BlackwoodAskerWanted, GerberAskerWanted;
    };
    const Case cases[] = {
        {1, 0, '4', 't', 'S', ' '},
        {0, 1, '4', 't', ' ', ' '},
        {0, 1, '4', 'c', ' ', 'S'},
        {1, 0, '4', 'c', ' ', ' '},
    };
    for (const Case& c : cases) {
        test::SetConvs({{"BlackWoodF", c.Blackwood}, {"GerberF", c.Gerber}});
        test::FreshDeal(kNorth);
        Bid(kNorth, '1', 's');
        Bid(kEast, '2', 'h');
        BlackwoodAsker = GerberAsker = ' ';
        SouthBids(c.Level, c.Strain);
        NoteHumanBid();
        EXPECT_EQ(BlackwoodAsker, c.BlackwoodAskerWanted) << c.Blackwood << c.Gerber << char(c.Strain);
        EXPECT_EQ(GerberAsker, c.GerberAskerWanted);
        EXPECT_EQ(LastBidderLetter, 'S');
        EXPECT_EQ(Auction.LastBid.Level, c.Level);  // the last bid is the user's now
    }
    test::SetConvs({{"BlackWoodF", 1}, {"GerberF", 0}});
}

TEST(UserCallTests, SmallRecordsAndTheJumpShiftsFirstTest)
{
    // The notrump level follows the side's first bid up to three.
    test::FreshDeal(kSouth);
    Bid(kSouth, '2', 't');
    NTLevel = 0;
    SetNTLevelFromFirstBid();
    EXPECT_EQ(NTLevel, 2);
    test::FreshDeal(kSouth);
    Bid(kSouth, '4', 's');
    NTLevel = 7;
    SetNTLevelFromFirstBid();
    EXPECT_EQ(NTLevel, 7);

    // The last bid's strain again: no jump shift and no mark.
    test::FreshDeal(kNorth);
    Bid(kNorth, '1', 'd');
    Bid(kEast, '1', 's');
    SouthBids('3', 's');
    WeakJumpOvercaller = ' ';
    EXPECT_FALSE(IsHumanJumpShift(1));
    EXPECT_EQ(WeakJumpOvercaller, ' ');
    EXPECT_FALSE(SideJumpBid());
    // Partner's 1D, the user jumps to 2S over an opponent's pass: a jump shift.
    test::FreshDeal(kNorth);
    Bid(kNorth, '1', 'd');
    test::ActAs(kEast);
    PassBid();
    SouthBids('2', 's');
    EXPECT_TRUE(IsHumanJumpShift(1));
}

TEST(UserCallTests, StrongTwoAuctionFollowsTheSidesSecondBid)
{
    struct Case {
        int Benjamin;
        WideChar FirstStrain;
        TCallRec Second;
        bool Strong;
    };
    const Case cases[] = {
        {1, 'c', TCallRec{'2', 'd', 'S'}, true},   // a Benjamin two clubs answered 2D
        {1, 'c', kEmptyCall, true},                // or not answered yet
        {1, 'c', TCallRec{'2', 'h', 'S'}, false},  // any other answer
        {0, 'c', TCallRec{'2', 'd', 'S'}, true},
        {0, 'c', TCallRec{'2', 's', 'S'}, false},
        {1, 'd', TCallRec{'2', 'h', 'S'}, true},
    };
    for (const Case& c : cases) {
        test::SetConvs({{"BenjF", c.Benjamin}});
        test::FreshDeal(kNorth);
        Bid(kNorth, '2', c.FirstStrain);
        test::ActAs(kNorth);
        StoreSideSecondBid(c.Second);
        EXPECT_EQ(SideStrongTwoAuction(), c.Strong) << c.Benjamin << char(c.FirstStrain) << char(c.Second.Strain);
    }
    test::SetConvs({{"BenjF", 0}});
}
