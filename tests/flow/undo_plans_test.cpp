#include <gtest/gtest.h>

#include "core/state.h"
#include "flow/auto_driver.h"
#include "flow/flow_flags.h"
#include "flow/undo.h"
#include "platform/headless/headless_platform.h"
#include "play/second_hand/cashing_plans.h"
#include "tests/support/play_checks.h"

using namespace kestrix;
using namespace kestrix::test;

// A plan the seats made during a trick that is taken back goes with it:
// the weak-suit and cashing plans are put back as they stood when the
// trick began.
TEST(Undo, TakingBackATrickTakesBackTheSeatsSuitPlans)
{
    PrepareHeadlessRun(4);
    auto& hp = dynamic_cast<HeadlessPlatform&>(Plat());
    bool acted = false;
    hp.SetWaitHook([&](WaitKind kind) {
        if (kind == WaitKind::Card && !acted && CurrentTrick[1].Rank != 0 && PlayCounts.PlayedN >= 2) {
            acted = true;
            // As if a seat had noted plans on this trick.
            CashPlans = TCashPlansRec{99, 99, 4, 4};
            CashingPlans = TCashPlansRec{98, 98, 3, 3};
            UndoLastTrickCommand();
            EXPECT_NE(CashPlans.SuitA, 99);
            EXPECT_NE(CashingPlans.SuitA, 98);
            EXPECT_NE(CashPlans.SuitB, 99);
            EXPECT_NE(CashingPlans.SuitB, 98);
            if (RestartPlay || QuitDealF) return;
        }
        AutoWaitHook(kind);
    });
    for (int board = 1; board <= 60 && !acted; ++board) (void)RunOneDeal(board);
    EXPECT_TRUE(acted);
}
