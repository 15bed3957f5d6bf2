// The main window as a desktop window, offscreen: a window smaller than the
// table shows the whole table scaled, its proportions kept, and clicks on
// it reach the cell drawn under them; the window and its frame open inside
// the screen's work area; on a screen of three device pixels for every two
// logical ones the layout follows the logical screen and the table is
// painted at the screen's own pixels.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <string>

#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/flow_flags.h"
#include "platform/qt/qt_platform.h"
#include "shell/qt/main_window.h"
#include "tests/support/qt_app.h"
#include "tests/support/desktop_run.h"
#include "ui/bidding_box.h"
#include "ui/user_call_state.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void UseFreshPrefs(const std::string& name)
{
    auto p = std::filesystem::path(ScreenshotDir()) / (name + ".ini");
    std::filesystem::remove(p);
    qputenv("KESTRIX_PREFS", QByteArray::fromStdString(p.string()));
    ExitProgramF = QuitAuctionF = QuitDealF = false;
}

unsigned Rgb(const QImage& img, QPoint p) { return img.pixel(p) & 0xFFFFFF; }

} // namespace

TEST(WindowFit, ASmallerWindowShowsTheWholeTableAndClicksReachItsCells)
{
    test::TestApp();
    UseFreshPrefs("window_fit");
    MainWindow win(1024, 768, FindDataFolder());
    QtPlatform& plat = win.Platform();
    plat.SetDialogHook([](const QtPlatform::DialogSeen&) { return 0; });
    auto* table = static_cast<TableView*>(win.centralWidget());
    QImage view;
    QRect shown;
    QPoint panelAt;
    WideChar levelAfterClick = ' ';
    bool done = false;
    plat.SetWaitHook([&](WaitKind kind) {
        if (done || kind != WaitKind::Call) return;
        done = true;
        win.resize(640, 520);
        QApplication::processEvents();
        shown = table->TableRect();
        view = table->grab().toImage();
        // The auction panel's light orange, far right and low on the table:
        // a cropped view would not reach it.
        const double sx = double(shown.width()) / plat.Surface().Width();
        const double sy = double(shown.height()) / plat.Surface().Height();
        panelAt = QPoint(shown.left() + int(780 * sx), shown.top() + int(500 * sy));
        // A click on the level 3 cell where the scaled table shows it.
        const QPoint cell((LevelCell3.Left + LevelCell3.Right) / 2, (LevelCell3.Top + LevelCell3.Bottom) / 2);
        const QPoint at(shown.left() + int(cell.x() * sx), shown.top() + int(cell.y() * sy));
        QTest::mousePress(table, Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
        InputEvent ev;
        // The press reaches the wait as a click on the cell's table point.
        while (plat.InputWaiting() && plat.TakeInput(ev)) {
            if (ev.Type != InputEvent::Kind::ButtonDown) continue;
            bool boxDone = false;
            BidBoxClick(ev, 8, boxDone);
        }
        levelAfterClick = HumanBid.Level;
        EndRun();
    });
    win.show();
    win.StartGameLoop();
    ASSERT_TRUE(done);
    ASSERT_FALSE(view.isNull());
    view.save(QString::fromStdString(ScreenshotDir() + "/window_640x520_table_1024x768.png"));
    // The whole table, proportions kept: 1023 x 767 into the view.
    EXPECT_LE(shown.width(), table->width());
    EXPECT_LE(shown.height(), table->height());
    EXPECT_TRUE(shown.width() == table->width() || shown.height() == table->height());
    EXPECT_NEAR(double(shown.width()) / shown.height(), 1023.0 / 767.0, 0.01);
    EXPECT_EQ(Rgb(view, panelAt), 0xFED19Fu) << "the auction panel is not shown where the scaled table has it";
    EXPECT_EQ(levelAfterClick, '3') << "the click on the scaled level cell did not choose level 3";
}

TEST(WindowFit, TheFrameOpensInsideTheWorkArea)
{
    // A title bar 28 high and 4-pixel borders on a 1280 x 1024 work area
    // below a 30-pixel panel: the frame starts at the area's corner, the
    // client area below the title bar, and nothing passes the area's bottom.
    const QRect area(0, 30, 1280, 994);
    const QMargins frame(4, 28, 4, 4);
    const QRect client = ClientGeometryInArea(area, frame, QSize(1279, 1060));
    EXPECT_EQ(client.top() - frame.top(), area.top());
    EXPECT_EQ(client.left() - frame.left(), area.left());
    EXPECT_LE(client.bottom() + frame.bottom(), area.bottom());
    EXPECT_LE(client.right() + frame.right(), area.right());
    // A table smaller than the area keeps its own size.
    EXPECT_EQ(ClientGeometryInArea(area, frame, QSize(800, 600)).size(), QSize(800, 600));

    // The window itself, fitted into the screen's work area.
    test::TestApp();
    UseFreshPrefs("window_area");
    MainWindow win(1280, 1024, FindDataFolder());
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    FitIntoWorkArea(win, avail, win.sizeHint());
    EXPECT_TRUE(avail.contains(win.frameGeometry())) << "the window passes the work area";
}

TEST(WindowFit, AScaledScreenKeepsTheLogicalLayoutAndSharpPixels)
{
    // Each test runs in a process of its own: the scale is set before the
    // application starts.
    qputenv("QT_SCALE_FACTOR", "1.5");
    test::TestApp();
    UseFreshPrefs("window_scaled");
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_DOUBLE_EQ(screen->devicePixelRatio(), 1.5);
    int w = 0, h = 0;
    ScreenSizeFor(w, h);
    EXPECT_EQ(w, std::max(640, screen->size().width()));
    EXPECT_EQ(h, std::max(480, screen->size().height()));
    MainWindow win(w, h, FindDataFolder());
    QtPlatform& plat = win.Platform();
    // The buffers hold one and a half device pixels per logical pixel.
    const QImage& surface = plat.Surface().Image();
    EXPECT_DOUBLE_EQ(surface.devicePixelRatio(), 1.5);
    EXPECT_EQ(plat.Surface().Width(), w - 1);
    EXPECT_GE(surface.width(), (w - 1) * 3 / 2);
    // A one-pixel line on the table is one and a half device pixels wide,
    // not a stretched blur: fully black pixels across it.
    Canvas& c = plat.WindowCanvas();
    c.SetBrushPattern("");
    c.SetBrushColor(0xFFFFFF);
    c.FillRect(Rect{100, 100, 200, 200});
    c.SetPenColor(0);
    c.SetPenWidth(1);
    c.Line(150, 100, 150, 199);
    int black = 0;
    for (int x = 140 * 3 / 2; x < 160 * 3 / 2; ++x)
        if ((surface.pixel(x, 225) & 0xFFFFFF) == 0) ++black;
    EXPECT_GE(black, 1);
    win.resize(plat.Surface().Width(), plat.Surface().Height() + 30);
    const QImage view = win.centralWidget()->grab().toImage();
    EXPECT_DOUBLE_EQ(view.devicePixelRatio(), 1.5);
    view.save(QString::fromStdString(ScreenshotDir() + "/window_scaled_1_5.png"));
}
