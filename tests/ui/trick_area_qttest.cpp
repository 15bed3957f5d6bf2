// The trick area of the desktop's back buffer: every card of the pack
// played at each seat's place, in each layout, lies inside the area that
// is wiped between tricks, so the wipe leaves nothing of it on the table.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "core/state.h"
#include "platform/qt/qt_platform.h"
#include "shell/qt/main_window.h"
#include "tests/support/qt_app.h"
#include "tests/support/desktop_run.h"
#include "ui/back_buffer.h"
#include "ui/play_drawing.h"
#include "ui/play_trick.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void CheckWipe(int w, int h, i32 declarer)
{
    test::TestApp();
    qputenv("KESTRIX_PREFS", QByteArray::fromStdString(ScreenshotDir() + "/trick_area.ini"));
    MainWindow win(w, h, FindDataFolder());
    QtPlatform& plat = win.Platform();
    Auction.DeclarerSeat = declarer;  // North declaring turns the table
    LoadWallpaper();
    const QImage table = plat.Back().Image().copy();
    CompCdPending = false;
    for (i32 seat = 1; seat <= 4; ++seat)
        for (i32 suit = 1; suit <= 4; ++suit)
            for (i32 rank = 1; rank <= 13; ++rank) {
                CurSeat = seat;
                TrickPos = 1;
                CurrentTrick[1] = TCardRec{};
                CurrentTrick[1].Rank = rank, CurrentTrick[1].Suit = suit, CurrentTrick[1].Seat = seat;
                ShowPlayedCard();
            }
    EraseTrickArea();
    const QImage wiped = plat.Back().Image();
    int left = 0;
    QRect where;
    for (int y = 0; y < table.height(); ++y)
        for (int x = 0; x < table.width(); ++x)
            if (table.pixel(x, y) != wiped.pixel(x, y)) {
                ++left;
                where |= QRect(x, y, 1, 1);
            }
    EXPECT_EQ(left, 0) << w << "x" << h << ", declarer " << declarer << ": " << left
                       << " pixels of the played cards stay at " << where.x() << "," << where.y() << " "
                       << where.width() << "x" << where.height();
    if (left) wiped.save(QString::fromStdString(ScreenshotDir() + "/trick_area_left_" + std::to_string(w) + ".png"));
}

} // namespace

TEST(TrickArea, TheWipeLeavesNothingSmallLayout)
{
    CheckWipe(800, 600, 3);
    CheckWipe(800, 600, 1);
}
TEST(TrickArea, TheWipeLeavesNothingMediumLayout)
{
    CheckWipe(1024, 768, 3);
    CheckWipe(1024, 768, 1);
}
TEST(TrickArea, TheWipeLeavesNothingLargeLayout)
{
    CheckWipe(1280, 1024, 3);
    CheckWipe(1280, 1024, 1);
}
