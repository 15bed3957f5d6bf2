// The dealt hand's nine and ten in the small layout, with the data folder's
// card font: their centre pips stand between the rows of the outer pips, so
// the top and bottom rows show two pips each, not three run together.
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
#include "ui/dealt_hand.h"
#include "ui/table_layout.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

bool Ink(QRgb p) { return qGray(p) < 140 || (qRed(p) > 110 && qGreen(p) < 90 && qBlue(p) < 90); }

// Ink on one of the card's lines (dy from its top) in a column (dx from its
// left) or the pixel either side.
bool InkAt(const QImage& img, const Rect& card, int dx, int dy)
{
    for (int x = dx - 1; x <= dx + 1; ++x)
        if (Ink(img.pixel(card.Left + x, card.Top + dy))) return true;
    return false;
}

// The pips' columns on the small dealt card: left, centre, right.
constexpr int kLeftColumn = 19, kCentreColumn = 30, kRightColumn = 42;

} // namespace

TEST(DealtPips, TheCentrePipsOfTheNineAndTenStandBetweenTheRows)
{
    test::TestApp();
    qputenv("KESTRIX_PREFS", QByteArray::fromStdString(ScreenshotDir() + "/dealt_pips.ini"));
    MainWindow win(800, 600, FindDataFolder());
    for (i32 suit = 1; suit <= 4; ++suit)
        for (i32 rank : {8, 9}) {  // the nine, the ten
            LoadWallpaper();
            for (auto& c : DealtHands[3]) c = TCardRec{};
            TCardRec card;
            card.Rank = rank, card.Suit = suit, card.Seat = 3, card.DrawnF = true;
            DealtHands[3][13] = card;
            EvalSeat = 3;
            DealCardIdx = 13;
            DrawDealtCard();
            const QImage img = win.Platform().Back().Image();
            const Rect r = CardRect(DealtHands[3][13]);
            const int lift = suit == 4 ? 2 : 0;  // diamond pips stand 2 pixels higher
            // The upper part of the top row's pips and the lower part of the
            // bottom row's: the outer pips there, the centre column clear.
            for (int dy : {18 - lift, 21 - lift, 83 - lift, 85 - lift}) {
                EXPECT_TRUE(InkAt(img, r, kLeftColumn, dy) && InkAt(img, r, kRightColumn, dy))
                    << "the " << rank + 1 << " of suit " << suit << ": no outer pips on line " << dy;
                EXPECT_FALSE(InkAt(img, r, kCentreColumn, dy))
                    << "the " << rank + 1 << " of suit " << suit << ": a centre pip runs into the row on line " << dy;
            }
            if (rank == 9 && suit == 4)
                img.copy(r.Left, r.Top, r.Width(), r.Height()).save(QString::fromStdString(ScreenshotDir() + "/dealt_ten_800x600.png"));
        }
}
