#include <gtest/gtest.h>

#include "core/auction_record.h"
#include "core/conventions.h"
#include "core/play_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/trick_one_tests.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(TrickOneTests, RefreshReloadsTheNextTwoSeats)
{
    // South to act at trick one: West, then North, come back from their
    // dealt hands (a card taken from the hands in play returns), and the
    // seat to act stays South while EvalSeat is left on North.
    SetTable({"3t", 3, {"AKQ2.432.432.432", "J73.AK5.KQ6.T987", "T98.QJT9.AJ7.AKQ", "654.876.T985.J65"}, "",
              {{2, "HA"}}, 3});
    Hands[1][1][1] = TCardRec{};
    Hands[4][1][1] = TCardRec{};
    RefreshFollowingSeatsTables();
    EXPECT_EQ(Hands[1][1][1].Rank, kAce);
    EXPECT_EQ(Hands[4][1][1].Rank, kSix);
    EXPECT_EQ(CurSeat, 3);
    EXPECT_EQ(BidSeat, 3);
    EXPECT_EQ(EvalSeat, 1);
}

TEST(TrickOneTests, HoldingsAndShownCards)
{
    SetTable({"4s", 3, {"AKQ2.A32.432.432", "J73.K54.KQ6.T98", "T98.QJT9.AJ7.AKQ", "654.876.T985.J76"}, "",
              {{4, "H6"}}, 3});
    // The dummy's ace suits other than CurSuit: spades, then hearts.
    CurSuit = 1;
    ChosenSuit = 0;
    EXPECT_TRUE(FindDummyAceSuit(0, true));
    EXPECT_EQ(ChosenSuit, 2);
    EXPECT_FALSE(FindDummyAceSuit(2, false));
    // A single card heads no run.
    SetTable({"4s", 3, {"AKQ2.A32.432.432", "", "T98.Q.AJ7.AKQ", ""}, "", {{4, "HJ"}}, 3});
    CurSuit = 2;
    EXPECT_FALSE(SecondCardSequenceAboveWinner());
    // Equal lengths with the dummy: not longer.
    SetTable({"4s", 3, {"AKQ2.A32.432.432", "", "T98.QJT.AJ7.AKQ", ""}, "", {{4, "H6"}}, 3});
    CurSuit = 2;
    EXPECT_TRUE(NotLongerThanDummy());
}

TEST(TrickOneTests, PartnersSignalBySwitch)
{
    SetTable({"4s", 3, {"AKQ2.A32.432.432", "J73.K54.KQ6.T98", "T98.QJT9.AJ7.AKQ", "654.876.T985.J76"}, "",
              {{4, "H6"}}, 2});
    CurSuit = 3;
    FirstPlays = {};
    for (i32 rev : {0, 1}) {
        ConvCards.RevSignF = ConvCards.EnemyRevSignF = rev;
        EXPECT_FALSE(PartnerSignalAndMasterTrump()) << rev;
    }
}

TEST(TrickOneTests, OpponentsCalls)
{
    SetTable({"4s", 3, {"AKQ2.A32.432.432", "", "T98.QJT9.AJ7.AKQ", ""}, "", {{4, "H6"}}, 3});
    // East opened one heart; West bid two hearts: a different caller.
    Auction.FirstBidEW = TCallRec{'1', 'h', 'E'};
    AuctionCalls.push_back(RecordedCall{'E', '1', 'h'});
    AuctionCalls.push_back(RecordedCall{'W', '2', 'h'});
    EXPECT_FALSE(RhoRebidSameStrain());
}
