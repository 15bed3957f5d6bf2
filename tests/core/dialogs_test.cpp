#include <gtest/gtest.h>

#include <memory>

#include "core/conventions.h"
#include "ui/back_buffer.h"
#include "core/dialogs.h"
#include "core/seats.h"
#include "flow/flow_flags.h"
#include "platform/headless/headless_platform.h"
#include "core/prefs.h"

using namespace kestrix;

namespace {
HeadlessPlatform& InstallHeadless()
{
    auto p = std::make_unique<HeadlessPlatform>();
    HeadlessPlatform& ref = *p;
    SetPlatform(std::move(p));
    return ref;
}
} // namespace

TEST(MessageDialog, FontSizeAndScaleByScreenHeight)
{
    struct Row { int h; bool medium, large; int points; double scale; };
    const Row rows[] = {
        {600, false, false, 10, 1.0},
        {767, true, false, 10, (767 + 200.0) / 767},  // medium scales, the band picks the font
        {800, true, false, 12, 1000.0 / 800},         // the height band wins over the flag
        {864, true, false, 14, 1064.0 / 864},
        {900, false, false, 14, 1100.0 / 900},
        {1024, false, false, 16, 1224.0 / 1024},
        {1080, false, true, 16, 1280.0 / 1080},
        {1080, false, false, 16, 1280.0 / 1080},
        {1200, false, false, 18, 1400.0 / 1200},
        {1440, false, false, 18, 1640.0 / 1440},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(MessageDlgFontSize(r.h, r.medium, r.large), r.points) << r.h;
        EXPECT_DOUBLE_EQ(MessageDlgScale(r.h, r.medium), r.scale) << r.h;
    }
}

TEST(MessageDialog, GoesThroughThePlatformAndReturnsTheButton)
{
    HeadlessPlatform& p = InstallHeadless();
    p.QueueMessageAnswer(mrNo);
    EXPECT_EQ(ScaledMessageDlg("Really?", DlgType::Confirmation, mbYes | mbNo, FontStyle::Bold), mrNo);
    EXPECT_EQ(p.CountShown("message"), 1);
    EXPECT_EQ(ReadAppliedDPI(), 96);
}

TEST(LogicErrorWindow, ContinueAbandonsTheDealAndRestoresSwitchedConventions)
{
    HeadlessPlatform& p = InstallHeadless();
    p.SetUltimatumAnswer(true);
    SetBidSeatN();
    AgreedStrainNS = 'h';
    SwitchSideToGerber();
    RebidCount = 2;
    SameDealerF = ReplayBoardF = true;
    CurSuit = 3;
    EXPECT_TRUE(ShowUltimatumForm());
    EXPECT_EQ(p.ultimatums, 1);
    EXPECT_TRUE(QuitDealF);
    EXPECT_TRUE(QuitAuctionF);
    EXPECT_TRUE(ContinuePressedF);
    EXPECT_TRUE(SkipCallCheckF);
    EXPECT_FALSE(SameDealerF);
    EXPECT_FALSE(ReplayBoardF);
    EXPECT_EQ(RebidCount, 0);
    EXPECT_EQ(CurSuit, 0);
    EXPECT_EQ(CurCardIdx, 1);
    EXPECT_EQ(Prefs.GerberF, 0);
    EXPECT_EQ(Prefs.BlackWoodF, 1);
}
