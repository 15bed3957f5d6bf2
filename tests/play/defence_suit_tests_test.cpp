#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/second_hand/defence_suit_tests.h"
#include "tests/support/trick_fixture.h"
#include "play/second_hand/entries.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(DefenceSuitTests, SmallSuitTests)
{
    EXPECT_EQ(OtherMajorSuit(2), 1);
    EXPECT_EQ(OtherMajorSuit(1), 2);
    EXPECT_EQ(OtherMajorSuit(3), 1);
    // Nothing played: below either hand's lowest card; both void: no.
    SetTable({"3t", 3, {"AK2.43.432.5432", "", "QJT9.2.J32.AQ32", ""}, "", {{4, "D5"}}, 3});
    CurSuit = 2;
    EXPECT_TRUE(LowestPlayedBelowSideLow());
    SetTable({"3t", 3, {"AK2..432.5432", "", "QJT9..J32.AQ32", ""}, "", {{4, "D5"}}, 3});
    CurSuit = 2;
    EXPECT_FALSE(LowestPlayedBelowSideLow());
}

TEST(DefenceSuitTests, SideSuitTheDummyIsVoidIn)
{
    // Four hearts by South; East holds spades, the dummy none.
    SetTable({"4h", 3, {".A432.5432.AK432", "Q32.5.QJ9.T9876", "", ""}, "", {{3, "C2"}}, 2});
    ChosenSuit = 0;
    EXPECT_TRUE(FindSideSuitDummyVoid());
    EXPECT_EQ(ChosenSuit, 1);
    SetTable({"4h", 3, {"A2..5432.AK5432", "Q32.5.QJ9.T9876", "", ""}, "", {{3, "C2"}}, 2});
    EXPECT_FALSE(FindSideSuitDummyVoid());
}

TEST(DefenceSuitTests, ShortHonourSwitchAfterPartnersQueen)
{
    // West led the queen of hearts; East holds K-4 of clubs, the dummy
    // 7-5-3 there with no master.
    SetTable({"4s", 3, {"AK2.A43.753.5432", "J765.K52.K4.T987", "QT98.J76.AQJ2.A", "43.QT98.T986.KQJ"}, "",
              {{3, "D2"}}, 2});
    OpeningLd = TOpeningLdRec{4, kQueen, 2, 'W'};
    LeadPlan = TLeadPlanRec{};
    EXPECT_TRUE(PlanShortHonourSwitch());
    EXPECT_EQ(LeadPlan.DefSuit, 3);
    EXPECT_EQ(LeadPlan.DefSeat, 2);
    EXPECT_EQ(PlanSuits[1], 3);
}
