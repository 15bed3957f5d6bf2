// The middle prompt line with the desktop's fonts: each prompt drawn there
// is wiped whole by the line's erase, in all three layouts, and the erase
// keeps to the line.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>

#include "ui/table_layout.h"
#include "ui/prompts.h"
#include "flow/flow_flags.h"
#include "platform/qt/qt_platform.h"
#include "core/prefs.h"
#include "tests/support/qt_app.h"

using namespace kestrix;

namespace {

// Yellow text pixels left in the rows top..bottom.
int YellowPixels(const QImage& img, int top, int bottom)
{
    int n = 0;
    for (int y = std::max(0, top); y < std::min(img.height(), bottom); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 120) ++n;
        }
    return n;
}

} // namespace

TEST(MidPromptQt, EveryMiddleLinePromptIsErasedWhole)
{
    test::TestApp();
    struct Layout {
        int W, H;
    };
    for (const Layout& l : {Layout{800, 600}, Layout{1024, 768}, Layout{1280, 1024}}) {
        SCOPED_TRACE(std::to_string(l.W) + "x" + std::to_string(l.H));
        MediumScreen = false;
        auto plat = std::make_unique<QtPlatform>(FindDataFolder(), l.W, l.H);
        QtPlatform& p = *plat;
        SetPlatform(std::move(plat));
        Prefs = TPrefsRec{};
        Prefs.WarningF = 0;
        Rect line;
        ClearMidPrompt(false, line);
        const int cut = line.Top - 3, end = line.Bottom + 3;
        ASSERT_EQ(YellowPixels(p.Back().Image(), cut, end), 0);
        // The plain and the quiet select prompt, and the continue prompt.
        for (int which = 0; which < 3; ++which) {
            SCOPED_TRACE("prompt " + std::to_string(which));
            if (which == 0) ShowSelectCardPrompt();
            else if (which == 1) ShowSelectCardPromptQuiet();
            else ShowContinuePrompt(true);
            if (which != 1 || l.H < 865) {
                EXPECT_GT(YellowPixels(p.Back().Image(), cut, end), 50);
            }
            Rect r;
            ClearMidPrompt(false, r);
            EXPECT_EQ(YellowPixels(p.Back().Image(), cut, end), 0);
            // Only the width grows, to the end of the text at most.
            EXPECT_EQ(r.Top, line.Top);
            EXPECT_EQ(r.Bottom, line.Bottom);
            EXPECT_EQ(r.Left, line.Left);
            EXPECT_LE(r.Right, l.W);
        }
    }
}
