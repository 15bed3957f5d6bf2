// The preempt builder on fixed hands.
#include <gtest/gtest.h>

#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/prefs.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Built {
    bool Done = false;
    bool Preempted = false;
    WideChar Strain = 'b';
    WideChar Level = ' ';
};

Built Preempt(const std::string& hand, bool vul = false)
{
    LoadHand(1, hand);
    Auction.VulNS = vul;
    GetBidderQuickTricks(QuickTricks);
    Built b;
    Auction.NewLevel = ' ';
    PreemptiveBid(false, b.Strain, b.Done, b.Preempted);
    b.Level = Auction.NewLevel;
    return b;
}

} // namespace

TEST(PreemptiveBid, SevenCardSuitsAtTheThreeLevel)
{
    const Built spades = Preempt("KQJ9853.4.832.74");
    EXPECT_TRUE(spades.Done);
    EXPECT_EQ(spades.Strain, 's');
    EXPECT_EQ(spades.Level, '3');
    EXPECT_TRUE(spades.Preempted);
    EXPECT_EQ(PreemptBidder, 'N');
    EXPECT_TRUE(LevelFixedF);
}

TEST(PreemptiveBid, EightCardMajorGoesHigher)
{
    const Built b = Preempt("KQJT9853.4.83.74");
    EXPECT_TRUE(b.Done);
    EXPECT_EQ(b.Strain, 's');
    EXPECT_EQ(b.Level, '4');
}

TEST(PreemptiveBid, NothingWhenTheContractIsAlreadyInTheLongSuit)
{
    LoadHand(1, "KQJ9853.4.832.74");
    Auction.Contract = {'1', 's', 'E'};
    bool done = false, preempted = false;
    WideChar strain = 'x';
    PreemptiveBid(false, strain, done, preempted);
    EXPECT_FALSE(done);
    EXPECT_FALSE(preempted);
    EXPECT_EQ(strain, 'x');
}

TEST(PreemptiveBid, TooFewPointsOrAStrongHandBuildsNothing)
{
    EXPECT_FALSE(Preempt("9876532.4.832.74").Done);  // no points at all
    // A strong hand is preempted only at the Advanced level.
    Prefs.Advanced = 0;
    Prefs.Intm = 1;
    EXPECT_FALSE(Preempt("AKQJ853.A4.A2.74").Done);
}
