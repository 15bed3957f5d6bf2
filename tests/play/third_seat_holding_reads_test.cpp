// The reads of the third seat's holding against the dummy's: four hearts,
// West leads the four of spades, the dummy (North) plays the two and East,
// dealt the hand it holds, is to play third. Each row decides one read.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/predicates.h"
#include "play/predicates/third_seat_holding_reads.h"
#include "tests/support/hands.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void EastThirdToSpadeLead(const char* north, const char* east, const char* south, const char* played = "")
{
    const std::string west = CardsLeftOver({north, east, south, played}, {"S4", "S2"});
    SetTable({"4h", 3, {north, east, south, west.c_str()}, played, {{4, "S4"}, {1, "S2"}}, 2});
    SetDealtHandSHCD(kEast, east);
    AuctionSuit1 = AuctionSuit2 = AuctionSuit3 = AuctionSuit4 = 0;
    LeadPlan = TLeadPlanRec{};
    CurSuit = kSpades;
}

struct ReadRow {
    const char* Name;
    const char* North;  // after its card to this trick
    const char* East;
    const char* South;
    i32 Want;           // the suit found, 0 for none
};

} // namespace

// A singleton ace of a side suit; the trump suit is passed over.
TEST(ThirdSeatHoldingReads, SingletonMasterSideSuit)
{
    const ReadRow rows[] = {
        {"the singleton club ace", "K7.QJ73.KQJ4.AT2", "T93.54.A.KQJ9876", "AQ8.AKT986.T3.54", kClubs},
        {"the singleton ace of trumps: none", "K7.QJ73.KQJ4.AT2", "T93.A.54.KQJ9876", "AQ8.KT9865.T3.54", 0},
        {"a singleton club king, the ace still in the dummy: none", "K7.QJ73.AQJ4.T52", "T93.54.K.AQJ9876", "AQ8.AKT986.T3.K4",
         0},
    };
    for (const ReadRow& r : rows) {
        SCOPED_TRACE(r.Name);
        EastThirdToSpadeLead(r.North, r.East, r.South);
        ChosenSuit = 0;
        EXPECT_EQ(FindSingletonMasterSideSuit(), r.Want != 0);
        if (r.Want != 0) {
            EXPECT_EQ(ChosenSuit, r.Want);
        }
        EXPECT_EQ(CurSuit, kSpades);
    }
}

// East dealt nothing of ten or better.
TEST(ThirdSeatHoldingReads, NoTenOrBetterDealt)
{
    EastThirdToSpadeLead("K7.QJ73.KQJ4.AT2", "9853.54.98.98765", "AQT.AKT986.A3.43");
    EXPECT_TRUE(NoTenOrBetterDealt());
    EastThirdToSpadeLead("K7.QJ73.KQJ4.A92", "9853.54.98.T8765", "AQT.AKT986.A3.43");
    EXPECT_FALSE(NoTenOrBetterDealt());
}

// The dummy's A-K-Q-J of clubs beside unbid diamonds headed by the eight:
// diamonds become the defenders' plan; with the queen there, no plan.
TEST(ThirdSeatHoldingReads, PlanDummyWeakSuitAttack)
{
    EastThirdToSpadeLead("K7.QJ7.AKQJ.872", "T93.54.T98.KQJ96", "AQ8.AKT986.76.A3");
    EXPECT_TRUE(PlanDummyWeakSuitAttack());
    EXPECT_EQ(LeadPlan.DefSuit, kDiamonds);
    EXPECT_EQ(LeadPlan.DefSeat, kEast);
    EXPECT_TRUE(LeadPlan.DefMark);

    EastThirdToSpadeLead("K7.QJ7.AKQJ.Q72", "T93.54.T98.KJ986", "AQ8.AKT986.76.A3");
    EXPECT_FALSE(PlanDummyWeakSuitAttack());
    EXPECT_EQ(LeadPlan.DefSeat, 0);
}

// East holds no trump and partner has shown out of them.
TEST(ThirdSeatHoldingReads, DefendersOutOfTrumps)
{
    EastThirdToSpadeLead("K7.QJ73.KQJ4.AT2", "T93..9876.KQJ986", "AQ8.AKT9865.T3.5");
    EXPECT_FALSE(DefendersOutOfTrumps());
    ShowedOutOf(kWest, kHearts) = true;
    EXPECT_TRUE(DefendersOutOfTrumps());
    EastThirdToSpadeLead("K7.QJ73.KQJ4.AT2", "T93.2.876.KQJ986", "AQ8.AKT9865.T3.5");
    ShowedOutOf(kWest, kHearts) = true;
    EXPECT_FALSE(DefendersOutOfTrumps());
}

// The dummy's seven clubs headed A-K-J, held by East.
TEST(ThirdSeatHoldingReads, DummyLongSuitHeld)
{
    const ReadRow rows[] = {
        {"A-K-J-9-8-3-2 of clubs, East with one", "7.QJ.AKJ9832.87", "T93.54.Q.KQJ9865", "AQ8.AKT986.T4.A3",
         kClubs},
        {"East void in clubs: none", "7.QJ.AKJ9832.87", "T93.54..KQJ98653", "AQ8.AKT986.QT4.A", 0},
    };
    for (const ReadRow& r : rows) {
        SCOPED_TRACE(r.Name);
        EastThirdToSpadeLead(r.North, r.East, r.South);
        ChosenSuit = 0;
        EXPECT_EQ(FindDummyLongSuitHeld(), r.Want != 0);
        if (r.Want != 0) {
            EXPECT_EQ(ChosenSuit, r.Want);
        }
    }
}
