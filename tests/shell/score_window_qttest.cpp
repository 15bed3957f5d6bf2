// The score window offscreen: opened from its menu item with the sheet of a
// small rubber, saved as a picture; its place written when a move ends and
// when it closes; one window however often it is opened.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "tests/support/qt_app.h"
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <filesystem>
#include <functional>
#include <string>

#include "flow/auction_loop.h"
#include "flow/flow_flags.h"
#include "platform/qt/qt_platform.h"
#include "scoring/chicago.h"
#include "scoring/rubber.h"
#include "core/score_sheet.h"
#include "shell/ini_file.h"
#include "core/prefs.h"
#include "shell/qt/main_window.h"
#include "shell/qt/score_window.h"
#include "tests/support/deal_scoring.h"
#include "tests/support/desktop_run.h"
#include "ui/score_sheet_paint.h"
#include "ui/score_window.h"

using namespace kestrix;
using namespace kestrix::test;
using namespace kestrix::testing;

namespace {

std::string UseFreshPrefs(const std::string& name)
{
    auto p = std::filesystem::path(ScreenshotDir()) / (name + ".ini");
    std::filesystem::remove(p);
    qputenv("KESTRIX_PREFS", QByteArray::fromStdString(p.string()));
    return p.string();
}

bool WaitFor(const std::function<bool()>& done, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

void PlaySmallRubber()
{
    FreshRubber();
    ScoreResult({.Declarer = 'N', .Level = 4, .Strain = 's', .Tricks = 10});
    ScoreResult({.Declarer = 'E', .Level = 2, .Strain = 'h', .Tricks = 8});
    ScoreResult({.Declarer = 'E', .Level = 3, .Strain = 'c', .Tricks = 8});
    ScoreResult({.Declarer = 'N', .Level = 3, .Strain = 't', .Tricks = 10});
}

int Darkish(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 100) ++n;
    return n;
}

void ShowAndSave(int w, int h, const char* name)
{
    test::TestApp();
    UseFreshPrefs(name);
    MainWindow win(w, h, TestDataFolder());
    PlaySmallRubber();  // each deal paints the table's panel
    const QImage panel = win.Platform().Back().Image().copy();
    panel.save(QString::fromStdString(ScreenshotDir() + "/score_panel_" + name + ".png"));

    QAction* item = win.findChild<QAction*>("CurrentScore6");
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    item->trigger();
    ScoreForm* form = ScoreWindow();
    ASSERT_TRUE(form);
    ASSERT_TRUE(WaitFor([&] { return form->isVisible(); }));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Score"));
    int cw = 0, ch = 0;
    ScoreWindowSize(cw, ch);
    EXPECT_EQ(form->size(), QSize(cw, ch));
    EXPECT_EQ(form->pos(), QPoint(400, 59));

    const QImage shot = form->grab().toImage();
    ASSERT_TRUE(shot.save(QString::fromStdString(ScreenshotDir() + "/score_window_" + name + ".png")));
    // The light orange background and a good deal of black figures and lines.
    const QRgb bg = shot.pixel(cw - 4, ch / 2);
    EXPECT_EQ(qRed(bg), 254);
    EXPECT_EQ(qGreen(bg), 209);
    EXPECT_EQ(qBlue(bg), 159);
    EXPECT_GT(Darkish(shot), 400);
    form->close();
}

TEST(ScoreWindowQt, SmallLayoutPicture) { ShowAndSave(1024, 700, "1024x700"); }
TEST(ScoreWindowQt, MediumLayoutPicture) { ShowAndSave(1024, 768, "1024x768"); }
TEST(ScoreWindowQt, LargeLayoutPicture) { ShowAndSave(1920, 1080, "1920x1080"); }

TEST(ScoreWindowQt, ChicagoCyclePicture)
{
    test::TestApp();
    UseFreshPrefs("chicago");
    MainWindow win(1024, 768, TestDataFolder());
    FreshRubber();
    Prefs.Chicago = 1;
    const DealResult deals[] = {
        {.Declarer = 'N', .Level = 2, .Strain = 's', .Tricks = 9},
        {.Declarer = 'E', .Level = 3, .Strain = 'c', .Tricks = 9},
        {.Declarer = 'S', .Level = 4, .Strain = 'h', .Tricks = 10},
        {.Declarer = 'W', .Level = 3, .Strain = 't', .Tricks = 8},
    };
    for (int k = 0; k < 4; ++k) {
        Auction.Dealer = k + 1;
        StartChicagoDeal(true);
        ScoreResult(deals[k]);
    }
    ASSERT_TRUE(IsRubberOver());
    win.Platform().Back().Image().save(QString::fromStdString(ScreenshotDir() + "/score_panel_chicago_1024x768.png"));
    ShowScoreWindow(&win);
    ScoreForm* form = ScoreWindow();
    ASSERT_TRUE(form);
    ASSERT_TRUE(WaitFor([&] { return form->isVisible(); }));
    const QImage shot = form->grab().toImage();
    ASSERT_TRUE(shot.save(QString::fromStdString(ScreenshotDir() + "/score_window_chicago_1024x768.png")));
    EXPECT_GT(Darkish(shot), 400);
}

TEST(ScoreWindowQt, PositionWrittenWhenTheMoveEndsAndOnClose)
{
    test::TestApp();
    const std::string path = UseFreshPrefs("score_window_pos");
    MainWindow win(1024, 768, TestDataFolder());
    FreshRubber();
    ShowScoreWindow(&win);
    ScoreForm* form = ScoreWindow();
    ASSERT_TRUE(form);
    ASSERT_TRUE(WaitFor([&] { return form->isVisible(); }));

    form->move(130, 140);
    ASSERT_TRUE(WaitFor([&] { return IniFile(path).ReadInteger("WnPos", "ScoreX", -1) == 130; }));
    EXPECT_EQ(IniFile(path).ReadInteger("WnPos", "ScoreY", -1), 140);

    // Closing with a level picked and no strain: the position is written at
    // once and no call is left pending.
    form->move(150, 160);
    HumanBid.Level = '3';
    HumanBid.Strain = ' ';
    form->close();
    EXPECT_EQ(IniFile(path).ReadInteger("WnPos", "ScoreX", -1), 150);
    EXPECT_EQ(IniFile(path).ReadInteger("WnPos", "ScoreY", -1), 160);
    EXPECT_EQ(HumanBid.Level, ' ');
    EXPECT_EQ(HumanBid.Strain, ' ');
    EXPECT_FALSE(ScoreWindowShownF);

    // Shown again: the same window at the saved place.
    ShowScoreWindow(&win);
    EXPECT_EQ(ScoreWindow(), form);
    EXPECT_EQ(form->pos(), QPoint(150, 160));
    EXPECT_TRUE(ScoreWindowShownF);
}

TEST(ScoreWindowQt, FirstUseReadsTheStoredPlace)
{
    test::TestApp();
    const std::string path = UseFreshPrefs("score_window_stored");
    {
        IniFile ini(path);
        ini.WriteInteger("WnPos", "ScoreX", 222);
        ini.WriteInteger("WnPos", "ScoreY", 111);
        ASSERT_TRUE(ini.UpdateFile());
    }
    MainWindow win(1024, 700, TestDataFolder());
    ShowScoreWindow(&win);
    ASSERT_TRUE(ScoreWindow());
    EXPECT_EQ(ScoreWindow()->pos(), QPoint(222, 111));
}

} // namespace
