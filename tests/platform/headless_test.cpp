#include <gtest/gtest.h>

#include <set>
#include <vector>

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
    EXPECT_EQ(Plat().AppliedDPI(), 96);
}

TEST(HeadlessPlatform, EverySeedGivesACounterStreamOfItsOwn)
{
    auto stream = [](std::uint64_t seed) {
        UseHeadlessPlatform(seed);
        std::vector<std::int64_t> v;
        for (int i = 0; i < 200; ++i) v.push_back(Plat().HighResCounter());
        return v;
    };
    EXPECT_EQ(stream(42), stream(42));
    // No value of a seed's stream is in a neighbour's, nor repeated in its
    // own: counting up from the seed would share all but one value.
    std::set<std::int64_t> seen;
    for (std::uint64_t seed : {41ull, 42ull, 43ull, 63ull, 0xFFFFFFFFull})
        for (std::int64_t x : stream(seed)) EXPECT_TRUE(seen.insert(x).second) << "seed " << seed;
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

TEST(HeadlessPlatform, KeepsTheLatestRecordsAndCountsThemAll)
{
    HeadlessPlatform& p = UseHeadlessPlatform();
    for (int i = 0; i < 5000; ++i) {
        Plat().PlaySoundFile("Dit1.wav");
        Plat().ScaledMessageDlg("m" + std::to_string(i), DlgType::Warning, mbOK, FontStyle::Normal);
        Plat().ShowChoice({"AllPass", "c", "t", {"a"}});
        Plat().WindowCanvas().TextOut(0, 0, "t" + std::to_string(i));
    }
    Plat().PlaySoundFile("WinS.WAV");
    auto& texts = static_cast<RecordingCanvas&>(p.WindowCanvas()).texts;
    // Bounded: a long run does not keep every sound, dialog and text.
    EXPECT_LE(p.sounds.size(), 1000u);
    EXPECT_LE(p.shown.size(), 1000u);
    EXPECT_LE(texts.size(), 1000u);
    // The latest are there, in order, and the totals count everything.
    EXPECT_EQ(p.sounds.back(), "WinS.WAV");
    EXPECT_EQ(p.sounds.total(), 5001);
    EXPECT_EQ(p.shown.back().Kind, "choice");
    EXPECT_EQ(p.shown[p.shown.size() - 2].Text, "m4999");
    EXPECT_EQ(texts.back(), "t4999");
    EXPECT_EQ(texts.total(), 5000);
    EXPECT_EQ(p.CountShown("message"), 5000);
    EXPECT_EQ(p.CountShown("choice", "AllPass"), 5000);
    EXPECT_EQ(p.CountShown("choice", "Other"), 0);
}
