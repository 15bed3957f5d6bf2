// The bidding box of the desktop's back buffer, in each layout: the suit
// signs, in the data folder's card font, stand inside their cells.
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
#include "ui/bidding_box.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// Ink of a sign: black or the box's red, not the felt, not the cell's line.
bool Ink(QRgb p)
{
    const bool black = qRed(p) < 70 && qGreen(p) < 70 && qBlue(p) < 70;
    const bool red = qRed(p) > 110 && qGreen(p) < 70 && qBlue(p) < 70;
    return black || red;
}

// The ink in the three pixels round the cell, outside its line.
int InkAround(const QImage& img, const Rect& cell)
{
    int n = 0;
    for (int y = cell.Top - 3; y < cell.Bottom + 3; ++y)
        for (int x = cell.Left - 3; x < cell.Right + 3; ++x) {
            const bool outside = x < cell.Left || x >= cell.Right || y < cell.Top || y >= cell.Bottom;
            if (outside && Ink(img.pixel(x, y))) ++n;
        }
    return n;
}

void CheckSuitCells(int w, int h)
{
    test::TestApp();
    qputenv("KESTRIX_PREFS", QByteArray::fromStdString(ScreenshotDir() + "/bidding_box.ini"));
    MainWindow win(w, h, FindDataFolder());
    LoadWallpaper();
    PaintBiddingBox();
    const QImage img = win.Platform().Back().Image();
    const struct {
        const char* Name;
        Rect Cell;
    } cells[] = {{"spade", SpadeCell}, {"heart", HeartCell}, {"diamond", DiamondCell}, {"club", ClubCell}};
    for (const auto& c : cells)
        EXPECT_EQ(InkAround(img, c.Cell), 0) << w << "x" << h << ": the " << c.Name << " sign stands out of its cell";
    img.copy(0, 0, w / 2, h / 3).save(QString::fromStdString(ScreenshotDir() + "/bidding_box_" + std::to_string(w) + "x" +
                                                             std::to_string(h) + ".png"));
}

} // namespace

TEST(BiddingBoxQt, SuitSignsInsideTheirCellsSmallLayout) { CheckSuitCells(800, 600); }
TEST(BiddingBoxQt, SuitSignsInsideTheirCellsMediumLayout) { CheckSuitCells(1024, 768); }
TEST(BiddingBoxQt, SuitSignsInsideTheirCellsLargeLayout) { CheckSuitCells(1280, 1024); }
