#include <gtest/gtest.h>

#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/predicates/find_suit_top_established.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/predicates.h"
#include "play/second_hand/find_bare_honour_suit.h"
#include "play/second_hand/king_queen_third_can_win.h"
#include "play/second_hand/side_master_suit_low_level.h"
#include "play/second_hand/singleton_in_dummy_long_suit.h"
#include "play/predicates/opp_preemptive_overcall.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares with North as dummy; East has led and South plays second.
void SouthToPlay(const char* call, const char* north, const char* south, const char* played, const char* lead)
{
    ClearPlayRuleMemory();
    SetTable({call, kSouth, {north, "", south, ""}, played, {{kEast, lead}}, kSouth});
    LeadPlan = TLeadPlanRec{};
    PlanSuits = {};
    PlanActiveF = false;
    PlanHoldF = true;
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    ChosenSuit = 0;
    CurSuit = CurrentTrick[1].Suit;
}

} // namespace

TEST(ClosingServices, SuitTopEstablished)
{
    struct Row {
        const char* Name;
        const char* North;
        const char* South;
        const char* Played;
        bool Want;
        i32 Suit;
    };
    const Row rows[] = {
        {"king after the ace went", "54.K2.AK2.65432", "K32.AQ5.543.AK7", "A", true, kSpades},
        {"king under partner's ace", "A54.K2.AK2.6543", "K32.AQ5.543.AK7", "", true, kSpades},
        {"queen, king out", "54.K2.AK2.65432", "Q32.AQ5.543.AK7", "A", false, 0},
    };
    for (const Row& r : rows) {
        SouthToPlay("3n", r.North, r.South, r.Played, "D6");
        const i32 suitBefore = CurSuit;
        EXPECT_EQ(FindSuitTopEstablished(false), r.Want) << r.Name;
        if (r.Want) {
            EXPECT_EQ(ChosenSuit, r.Suit) << r.Name;
        }
        EXPECT_EQ(CurSuit, suitBefore) << r.Name;
    }
}

TEST(ClosingServices, KingQueenThirdCanWin)
{
    SouthToPlay("3n", "54.K2.AK2.65432", "KQ3.AQ5.543.AK7", "", "S7");
    // K-Q-x over the seven, the ace out and no trick lost yet: up.
    EXPECT_TRUE(KingQueenThirdCanWin());
    // The five led is below the six: no.
    SouthToPlay("3n", "54.K2.AK2.65432", "KQ3.AQ5.543.AK7", "", "S5");
    EXPECT_FALSE(KingQueenThirdCanWin());
    // Partner's jack on top: no.
    SouthToPlay("3n", "J4.K2.AK2.65432", "KQ3.AQ5.543.AK7", "", "S7");
    EXPECT_FALSE(KingQueenThirdCanWin());
}

TEST(ClosingServices, SingletonInDummysMarkedLongSuit)
{
    SouthToPlay("4s", "54.KQJ762.K2.654", "AK9876.5.543.AK7", "", "S3");
    EXPECT_FALSE(SingletonInDummyLongSuit());  // hearts not marked long
    LongSuitMarksNS.Suits[kHearts].Marked = true;
    EXPECT_TRUE(SingletonInDummyLongSuit());
    EXPECT_EQ(PlanSuits[0], kHearts);
    EXPECT_EQ(CurSuit, kSpades);
}

TEST(ClosingServices, BareHonourToShed)
{
    // South's bare queen of hearts, the ace and king out: hearts.
    SouthToPlay("4s", "543.72.AK2.65432", "AK9876.Q.543.AK", "", "C6");
    EXPECT_TRUE(FindBareHonourSuit());
    EXPECT_EQ(ChosenSuit, kHearts);
    // The dummy's ace of hearts is the side's master: no.
    SouthToPlay("4s", "543.A72.AK2.6543", "AK9876.Q.543.AK", "", "C6");
    EXPECT_FALSE(FindBareHonourSuit());
}

TEST(ClosingServices, SideMasterSuitBelowTheFourLevel)
{
    SouthToPlay("3n", "543.72.AK2.65432", "AK9876.Q.543.AK", "", "H6");
    EXPECT_TRUE(SideMasterSuitLowLevel());
    SouthToPlay("4s", "543.72.AK2.65432", "AK9876.Q.543.AK", "", "H6");
    EXPECT_FALSE(SideMasterSuitLowLevel());
}

TEST(ClosingServices, SideSuitAllOursIsPlannedToCash)
{
    // Following to a spade: every heart not played is South's or the
    // dummy's.
    SouthToPlay("3n", "54.KQJ2.K2.6543", "K32.A5.543.AK72", ".T987643", "S6");
    EXPECT_TRUE(FindSuitOppsNearlyOut());
    EXPECT_EQ(ChosenSuit, kHearts);
    EXPECT_EQ(PlanSuits[0], kHearts);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
    EXPECT_TRUE(LeadPlan.DeclMark);
    EXPECT_TRUE(PlanActiveF);
    EXPECT_FALSE(PlanHoldF);
    EXPECT_EQ(CurSuit, kSpades);
}

TEST(ClosingServices, OpponentsPreemptiveOvercall)
{
    struct Row {
        const char* Name;
        TCallRec First;
        WideChar Overcaller;
        bool WeakTwos;
        WideChar WeakJump;
        bool Want;
    };
    const Row rows[] = {
        {"three-level overcall", {'3', 'c', 'E'}, 'E', false, ' ', true},
        {"weak two in hearts", {'2', 'h', 'E'}, 'E', true, ' ', true},
        {"two clubs, weak twos", {'2', 'c', 'E'}, 'E', true, ' ', false},
        {"two clubs, weak jump", {'2', 'c', 'E'}, 'E', true, 'E', true},
        {"one-level overcall", {'1', 's', 'E'}, 'E', true, ' ', false},
        {"no overcaller", {'3', 'c', 'E'}, ' ', true, ' ', false},
    };
    for (const Row& r : rows) {
        SouthToPlay("4s", "543.72.AK2.65432", "AK9876.Q.543.AK", "", "H6");
        Auction.FirstBidEW = r.First;
        OvercallerEW = r.Overcaller;
        WeakJumpOvercaller = r.WeakJump;
        ConvCards.TwoWeakBidF = ConvCards.EnemyTwoWeakBidF = r.WeakTwos ? 1 : 0;
        EXPECT_EQ(OppPreemptiveOvercall(), r.Want) << r.Name;
    }
    WeakJumpOvercaller = ' ';
    OvercallerEW = ' ';
}
