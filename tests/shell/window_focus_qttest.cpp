// The keyboard after a window of the program closes, offscreen: it goes
// back to the table, so a key typed next (P to pass) is South's call and
// needs no click on the table first.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/auction_record.h"
#include "core/prefs.h"
#include "core/state.h"
#include "flow/flow_flags.h"
#include "platform/qt/qt_platform.h"
#include "shell/qt/main_window.h"
#include "shell/qt/score_window.h"
#include "tests/support/qt_app.h"

using namespace kestrix;

namespace {

void UsePrefs(const std::string& name)
{
    auto dir = std::filesystem::path(KESTRIX_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    auto p = dir / (name + ".ini");
    std::ofstream f(p);
    f << "[prefs]\nWarningF=0\nAnimationF=0\n";
    f.close();
    qputenv("KESTRIX_PREFS", QByteArray::fromStdString(p.string()));
    ExitProgramF = QuitAuctionF = QuitDealF = false;
}

int SouthPasses()
{
    int n = 0;
    for (const RecordedCall& c : AuctionCalls)
        if (c.By == 'S' && c.Level == 'P') ++n;
    return n;
}

// A window the user has clicked into and then closes.
struct Closing {
    const char* Item;  // the menu item that shows it
    QWidget* (*Window)(QtPlatform&);
};

const Closing kWindows[] = {
    {"revTk", [](QtPlatform& p) { return p.ToolWindow("TkReviewForm"); }},
    {"CurrentScore6", [](QtPlatform&) -> QWidget* { return ScoreWindow(); }},
};

} // namespace

TEST(WindowFocus, AfterAWindowClosesTheNextKeyIsTheTables)
{
    for (const Closing& c : kWindows) {
        test::TestApp();
        UsePrefs(std::string("window_focus_") + c.Item);
        MainWindow win(1024, 768, FindDataFolder());
        QtPlatform& plat = win.Platform();
        plat.SetDialogHook([](const QtPlatform::DialogSeen&) { return 0; });
        QWidget* table = win.centralWidget();
        int stage = 0, passesBefore = 0;
        std::string fault;
        plat.SetWaitHook([&](WaitKind kind) {
            if (plat.InputWaiting() || ExitProgramF) return;
            if (stage == 1 || kind != WaitKind::Call) {
                ExitProgramF = QuitAuctionF = QuitDealF = true;
                return;
            }
            if (HumanCallDoneF) return;
            win.activateWindow();
            if (!QTest::qWaitForWindowActive(&win)) fault = "the main window never became active";
            win.findChild<QAction*>(c.Item)->trigger();
            QWidget* shown = c.Window(plat);
            if (!shown || !shown->isVisible()) {
                fault = std::string("the window of ") + c.Item + " did not show";
                ExitProgramF = QuitAuctionF = QuitDealF = true;
                return;
            }
            // The user works in it, then closes it.
            shown->activateWindow();
            if (!QTest::qWaitForWindowActive(shown)) fault = "the window never became active";
            shown->close();
            QTest::qWait(50);
            QWindow* keys = QGuiApplication::focusWindow();
            if (QApplication::focusWidget() != table) fault = "the keyboard did not go back to the table";
            passesBefore = SouthPasses();
            if (keys) QTest::keyClick(keys, Qt::Key_P);
            stage = 1;
        });
        win.show();
        win.StartGameLoop();
        EXPECT_EQ(fault, "") << c.Item;
        EXPECT_EQ(SouthPasses(), passesBefore + 1) << "P after closing the window of " << c.Item << " made no pass";
    }
}
