// East third after the dummy's card at trick 1 with the ace (or ace-king)
// of the suit led: each row reaches the rule it names through the
// defender's third-hand routine.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/after_dummy_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

// Partner's queen wins a heart at four spades: with A-K-x and a singleton
// club ace, East wins (the lower of its two masters); without the
// singleton the dummy's long clubs headed by A-K ask East to cash.
TEST(ThirdAfterDummyAceHeaded, AceKingOverPartnersQueen)
{
    const AfterDummyRow rows[] = {
        {"A-K-x and the singleton club ace: the top card", "4s", "KQ74.5.KQ73.QJ5", "85.AK7.A.T987632",
         "AJT963.J98.J54.K", "HQ", "H2", "HK"},
        {"A-K-x-x-x-x, the dummy's singleton and A-K-x-x-x of clubs: the top card", "4s", "KQ7.853.AK876.5",
         "85.J74.J9.AK9763", "AJT963.AKQ.Q54.J", "DQ", "D2", "DK"},
    };
    for (const AfterDummyRow& r : rows) EXPECT_EQ(EastAfterDummy(r), r.Want) << r.Name;
}

// Partner's king wins a heart, the dummy keeps one: East cashes the ace
// and notes its singleton club ace as the suit to go on with.
TEST(ThirdAfterDummyAceHeaded, CashAceForSingletonAceRuff)
{
    const AfterDummyRow r{"A-x-x and the singleton club ace", "4s", "KQ74.5.KQ73.AQ5", "852.A76.A.J98763",
                          "AJT963.J98.J54.K", "HK", "H3", "HA"};
    EXPECT_EQ(EastAfterDummy(r), r.Want);
    EXPECT_EQ(OwnSuitSlot(), kClubs);
}

// A-J-9-x under partner's queen at three notrump, the dummy down to one:
// the jack signals, or with reverse signals the cheapest card.
TEST(ThirdAfterDummyAceHeaded, AceWithNineThird)
{
    const AfterDummyRow plain{"standard signals", "3n", "K74.6.KQ73.AQ54", "852.AJ94.A86.J98", "AQJT9.K87.J54.KT",
                              "HQ", "H3", "HJ"};
    EXPECT_EQ(EastAfterDummy(plain), plain.Want);
    AfterDummyScene reverse;
    reverse.Notes = [] { SetDefendersReverseSignals(true); };
    const AfterDummyRow rev{"reverse signals", "3n", plain.North, plain.East, plain.South, "HQ", "H3", "H4"};
    EXPECT_EQ(EastAfterDummy(rev, reverse), rev.Want);
}

// K-J-10-9-x over partner's queen: the general follow rules take the lead
// with the king rather than the cheapest card.
TEST(ThirdAfterDummyAceHeaded, KingOverPartnersQueenWithLength)
{
    const AfterDummyRow r{"K-J-10-9-5", "4s", "KQ7.63.KQ73.AQ5", "852.KJT95.A8.J98", "AJT963.A87.J54.K", "HQ", "H2",
                          "HK"};
    EXPECT_EQ(EastAfterDummy(r), r.Want);
}

// Partner opened two hearts and leads the king; East's A-x-x-x over the
// dummy's singleton overtakes, with clubs (its king over the dummy's
// queen) planned as the switch.
TEST(ThirdAfterDummyAceHeaded, AceInWeakTwoSuitWithSwitch)
{
    AfterDummyScene weakTwo;
    weakTwo.Notes = [] {
        Auction.FirstBidEW = TCallRec{'2', 'h', 'W'};
        WkTwoOpenedEW = true;
    };
    const AfterDummyRow r{"A-7-6-2", "4s", "KQ74.5.Q53.AQ54", "852.A762.K86.J98", "AJT963.QJ9.AJ4.K", "HK", "H3",
                          "HA"};
    EXPECT_EQ(EastAfterDummy(r, weakTwo), r.Want);
    EXPECT_EQ(LeadPlan.DefSuit, kClubs);
    EXPECT_EQ(LeadPlan.DefSeat, kEast);
    EXPECT_FALSE(LeadPlan.DefMark);
    WkTwoOpenedEW = false;
}

// Three notrump after a transfer: the dummy's king wins partner's low heart
// and East holds A-9-8-7-2 over the dummy's last heart: the nine signals
// rather than the ace taking the trick.
TEST(ThirdAfterDummyAceHeaded, AceNineAfterTransfer)
{
    AfterDummyScene transfer;
    transfer.Notes = [] { TransferDoneF = true; };
    const AfterDummyRow r{"A-9-8-7-2", "3n", "A74.5.KQ73.Q854", "852.A9872.A8.J96", "KQJT9.QJ6.J54.AK", "H3", "HK",
                          "H9"};
    EXPECT_EQ(EastAfterDummy(r, transfer), r.Want);
}
