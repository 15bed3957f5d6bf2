// The result window of a deal, offscreen, shown for real: it stands where
// it hides no figure of the score sheet the end of the deal has drawn, in
// each layout. Pictures of the table with the window over it are saved.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "core/state.h"
#include "flow/claim.h"
#include "platform/qt/qt_platform.h"
#include "shell/qt/main_window.h"
#include "tests/support/qt_app.h"
#include "tests/support/window_play.h"
#include "ui/score_sheet_paint.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void CheckResultWindowPlace(int w, int h)
{
    std::vector<TCardRec> deck;
    DealRecord driver;
    ASSERT_TRUE(DriverDeal({1, 2, 3, 4}, deck, driver));
    TestApp();
    const std::string name = std::to_string(w) + "x" + std::to_string(h);
    UseQuietPrefs("result_window_" + name);
    MainWindow win(w, h, FindDataFolder());
    QtPlatform& plat = win.Platform();
    plat.SetInputHook([](const InputDialog&, std::string& out) {
        i32 lowest = 0, highest = 0;
        ClaimRange(lowest, highest);
        out = std::to_string(highest);
        return true;
    });
    QRect shown, sheet;
    QImage picture;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->objectName() != QStringLiteral("HandResult") || !shown.isNull()) return;
        shown = box->frameGeometry();
        sheet = plat.TableToGlobal(ScoreSheetArea());
        picture = win.grab().toImage();
        QPainter p(&picture);
        p.drawImage(win.mapFromGlobal(box->mapToGlobal(QPoint(0, 0))), box->grab().toImage());
        p.end();
        box->defaultButton()->click();
    });
    watch.start(50);
    WindowDeal run;
    run.Answer = [](const QtPlatform::DialogSeen& d) { return d.Id == "HandResult" ? QtPlatform::kShowDialog : 0; };
    bool claimed = false;
    PlayInWindow(win, deck, run, [&](WaitKind) {
        if (!claimed) {
            claimed = true;
            win.findChild<QAction*>("Claim4")->trigger();
        }
    });
    ASSERT_FALSE(shown.isNull()) << "the result window was not shown";
    EXPECT_FALSE(shown.intersects(sheet)) << "the result window at " << shown.x() << "," << shown.y() << " "
                                          << shown.width() << "x" << shown.height() << " covers the sheet at "
                                          << sheet.x() << "," << sheet.y() << " " << sheet.width() << "x"
                                          << sheet.height();
    picture.save(QString::fromStdString(OutDir() + "/result_window_" + name + ".png"));
}

} // namespace

TEST(ResultWindow, LeavesTheScoreSheetInViewSmallLayout) { CheckResultWindowPlace(800, 600); }
TEST(ResultWindow, LeavesTheScoreSheetInViewMediumLayout) { CheckResultWindowPlace(1024, 768); }
TEST(ResultWindow, LeavesTheScoreSheetInViewLargeLayout) { CheckResultWindowPlace(1280, 1024); }
