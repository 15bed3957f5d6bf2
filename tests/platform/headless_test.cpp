#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"

using namespace kestrix;

TEST(HeadlessPlatform, AnswersDialogsFromTheScriptAndRecordsThem)
{
    HeadlessPlatform& p = UseHeadlessPlatform(7);
    EXPECT_EQ(Plat().ScaledMessageDlg("first", DlgType::Warning, mbYes | mbNo, FontStyle::Bold), mrYes);
    p.QueueMessageAnswer(mrNo);
    EXPECT_EQ(Plat().ScaledMessageDlg("second", DlgType::Warning, mbYes | mbNo, FontStyle::Normal), mrNo);
    p.QueueChoice("AllPass", 2);
    EXPECT_EQ(Plat().ShowChoice({"AllPass", "c", "t", {"a", "b", "c"}}), 2);
    EXPECT_EQ(Plat().ShowChoice({"AllPass", "c", "t", {"a", "b", "c"}}), 0);
    ASSERT_EQ(p.shown.size(), 4u);
    EXPECT_EQ(p.shown[1].Text, "second");
    EXPECT_EQ(p.CountShown("choice", "AllPass"), 2);
}

TEST(HeadlessPlatform, NeverSleepsAndKeepsAFixedClock)
{
    HeadlessPlatform& p = UseHeadlessPlatform(42);
    Plat().Sleep(2000);
    EXPECT_EQ(p.sleptMs, 2000);
    EXPECT_EQ(Plat().TickCount(), Plat().TickCount());
    EXPECT_EQ(Plat().HighResCounter(), 42);
    EXPECT_EQ(Plat().AppliedDPI(), 96);
}

TEST(HeadlessPlatform, WaitLoopRunsTheHookOnceAndCountsAnUnmetWait)
{
    HeadlessPlatform& p = UseHeadlessPlatform();
    bool acted = false;
    p.SetWaitHook([&](WaitKind k) { acted = (k == WaitKind::Call); });
    Plat().WaitLoop(WaitKind::Call, [&] { return acted; });
    EXPECT_EQ(p.unsatisfiedWaits, 0);
    Plat().WaitLoop(WaitKind::Card, [&] { return false; });
    EXPECT_EQ(p.unsatisfiedWaits, 1);
}
