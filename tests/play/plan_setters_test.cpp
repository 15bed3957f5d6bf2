#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/start_of_play.h"
#include "play/second_hand/plan_setters.h"
#include "tests/support/trick_fixture.h"
#include "play/second_hand/entries.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(PlanSetters, NothingRecordedWithoutTheirPattern)
{
    // South (declarer) holds two doubletons as its shortest suits: no
    // development suit is noted.
    SetTable({"3t", 3, {"AK2.432.432.5432", "", "QJT9.K2.J32.A2", ""}, "A...", {{4, "D5"}}, 3});
    DevSuit = 0;
    EXPECT_FALSE(NoteShortSuitAsDevSuit());
    EXPECT_EQ(DevSuit, 0);
    // The dummy has no strictly longest suit.
    DummyShape.LongSuit = 0;
    EXPECT_FALSE(PlanDummyLongSuitSingleton());
    // East over one long dummy suit only: no plan, even with A-x over its
    // queen.
    SetTable({"4s", 1, {"AK2.QJ987.432.54", "Q3.A2.KQJ5.T9876", "", ""}, "", {{3, "C5"}}, 2});
    LeadPlan = TLeadPlanRec{};
    EXPECT_FALSE(PlanAceOverDummyQueenLong());
    EXPECT_EQ(LeadPlan.DefSuit, 0);
}

TEST(PlanSetters, ShortSuitNotedAsTheDevelopmentSuit)
{
    // South's singleton heart after the ace fell, neither hand holding the
    // king: hearts are noted.
    SetTable({"3t", 3, {"AK2.43.432.5432", "", "QJT9.2.J32.AQ32", ""}, ".A..", {{4, "D5"}}, 3});
    DevSuit = 0;
    EXPECT_TRUE(NoteShortSuitAsDevSuit());
    EXPECT_EQ(DevSuit, 2);
}
