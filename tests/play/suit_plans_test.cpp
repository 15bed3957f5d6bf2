#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/second_hand/suit_plans.h"
#include "tests/support/trick_fixture.h"
#include "play/second_hand/entries.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(SuitPlans, WeakSuitPlanKeptFromTrickToTrick)
{
    // East, defending 3NT, holds J-7-3 of spades (no winner on the side):
    // the suit becomes its plan.
    SetTable({"3t", 3, {"AKQ2.432.432.432", "J73.AK5.KQ6.T987", "T98.QJT9.AJ7.AKQ", "654.876.T985.J65"}, "",
              {{3, "HQ"}}, 2});
    ClearCashPlans();
    ChosenSuit = 0;
    EXPECT_TRUE(PickWeakSuitPlan());
    EXPECT_EQ(ChosenSuit, 1);
    EXPECT_EQ(CashPlans.SeatA, 2);
    EXPECT_EQ(CashPlans.SuitA, 1);
    // Later, with its spades gone, the plan still names spades.
    SetTable({"3t", 3, {"AKQ2.432.432.432", ".AK5.KQ6.T987", "T98.QJT9.AJ7.AKQ", "654.876.T985.J65"}, "",
              {{3, "HJ"}}, 2});
    ChosenSuit = 0;
    EXPECT_TRUE(PickWeakSuitPlan());
    EXPECT_EQ(ChosenSuit, 1);
    EXPECT_EQ(CashPlans.SeatA, 2);
    // Down to one card of it: the suit once more, and the plan is cleared.
    SetTable({"3t", 3, {"AKQ2.432.432.432", "3.AK5.KQ6.T987", "T98.QJT9.AJ7.AKQ", "654.876.T985.J65"}, "",
              {{3, "HT"}}, 2});
    EXPECT_TRUE(PickWeakSuitPlan());
    EXPECT_EQ(ChosenSuit, 1);
    EXPECT_EQ(CashPlans.SeatA, 0);
    // Both plans held by other seats: a suit is still named, none noted.
    CashPlans = TCashPlansRec{3, 4, 1, 3};
    SetTable({"3t", 3, {"AKQ2.432.432.432", "J73.AK5.KQ6.T987", "T98.QJT9.AJ7.AKQ", "654.876.T985.J65"}, "",
              {{3, "HQ"}}, 2});
    EXPECT_TRUE(PickWeakSuitPlan());
    EXPECT_EQ(ChosenSuit, 1);
    EXPECT_EQ(CashPlans.SeatA, 1);
    EXPECT_EQ(CashPlans.SeatB, 3);
}

TEST(SuitPlans, RuleOfElevenOnlyForAFourToASeven)
{
    for (i32 rank : {kThree, kEight, kKing}) {
        SetTable({"3t", 3, {"AKQ2.432.432.432", "J73.AK5.KQ6.T987", "T98.QJT9.AJ7.AKQ", "654.876.T985.J65"}, "",
                  {}, 2});
        LastTrick[1] = TCardRec{};
        LastTrick[1].Rank = rank;
        LastTrick[1].Suit = 2;
        LeadCard = LastTrick[1];
        EXPECT_FALSE(RuleOfElevenPlacesCards()) << rank;
    }
}

TEST(SuitPlans, LengthsOfTheSeatToPlay)
{
    // South holds two doubletons, hearts before diamonds.
    SetTable({"3t", 3, {"AKQ2.432.432.432", "", "T9876.QJ.AJ76.AK", ""}, "", {{4, "S5"}}, 3});
    EXPECT_EQ(FirstCountedDoubletonSuit(), 2);
    // Nine spades played and South's last four: nobody else holds one.
    SetTable({"3t", 3, {"..AKQJ.AKQ", "", "5432.QJ.AJ76.A", ""}, "AKQJT9876...", {{4, "HA"}}, 3});
    CurSuit = 1;
    EXPECT_TRUE(OthersOutOfSuit());
}
