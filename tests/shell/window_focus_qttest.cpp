// The program's windows over one another, offscreen: the keyboard after a
// window closes goes back to the table, so a key typed next (P to pass) is
// South's call and needs no click on the table first; a message from a
// window that stays on top opens in front of it, not behind it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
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
#include "shell/lead_card.h"
#include "shell/qt/main_window.h"
#include "shell/qt/score_window.h"
#include "tests/support/qt_app.h"
#include "tests/support/build_paths.h"

using namespace kestrix;

namespace {

void UsePrefs(const std::string& name)
{
    auto dir = std::filesystem::path(kestrix::test::BuildDir()) / "screenshots";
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
        std::size_t dialogsBefore = 0;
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
            // The user works in it (once the window system's moves of the
            // focus are done with), then closes it.
            QTest::qWait(100);
            shown->activateWindow();
            QTest::qWait(100);
            if (QApplication::activeWindow() != shown) fault = "the window never became active";
            shown->close();
            const bool back = QTest::qWaitFor(
                [&] { return QApplication::focusWidget() == table && QGuiApplication::focusWindow() == win.windowHandle(); },
                2000);
            QWindow* keys = QGuiApplication::focusWindow();
            if (!back) fault = "the keyboard did not go back to the table";
            passesBefore = SouthPasses();
            dialogsBefore = plat.dialogsSeen.size();
            if (keys) QTest::keyClick(keys, Qt::Key_P);
            stage = 1;
        });
        win.show();
        win.StartGameLoop();
        EXPECT_EQ(fault, "") << c.Item;
        // South's pass stands in the auction, or it was the last of four
        // and the deal was passed out.
        bool passedOut = false;
        for (std::size_t k = dialogsBefore; k < plat.dialogsSeen.size(); ++k)
            if (plat.dialogsSeen[k].Id == "AllPass") passedOut = true;
        EXPECT_TRUE(SouthPasses() == passesBefore + 1 || passedOut)
            << "P after closing the window of " << c.Item << " made no pass";
    }
}

// Force Lead's window (it stays on top) refuses a card that is no card: its
// message belongs to that window and stays on top too, in front of it.
TEST(WindowFocus, AMessageFromAWindowOnTopOpensInFrontOfIt)
{
    test::TestApp();
    UsePrefs("window_focus_message");
    MainWindow win(1024, 768, FindDataFolder());
    QtPlatform& plat = win.Platform();
    QDialog* form = nullptr;
    QWidget* owner = nullptr;
    bool messageOnTop = false, formOnTop = false, entered = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* front = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(front)) {
            owner = box->parentWidget();
            messageOnTop = box->windowFlags() & Qt::WindowStaysOnTopHint;
            box->buttons().front()->click();
            return;
        }
        auto* dlg = qobject_cast<QDialog*>(front);
        if (!dlg || dlg->objectName() != QStringLiteral("LeadCd")) return;
        form = dlg;
        formOnTop = dlg->windowFlags() & Qt::WindowStaysOnTopHint;
        auto* set = dlg->findChild<QAbstractButton*>("Button1");
        auto* cancel = dlg->findChild<QAbstractButton*>("Button2");
        if (!set || !cancel) return;
        if (!entered) {
            entered = true;
            if (auto* edit = dlg->findChild<QLineEdit*>("Edit1")) QTest::keyClicks(edit, "XX");
            // Refused: the message, shown once this watch has returned.
            QTimer::singleShot(0, set, &QAbstractButton::click);
        } else {
            cancel->click();
        }
    });
    watch.start(50);
    plat.SetWaitHook([&](WaitKind) {
        if (plat.InputWaiting() || ExitProgramF) return;
        ShowLeadCardWindow();
        ExitProgramF = QuitAuctionF = QuitDealF = true;
    });
    win.show();
    win.StartGameLoop();
    ASSERT_NE(form, nullptr) << "the Lead Card window was not shown";
    ASSERT_TRUE(formOnTop);
    ASSERT_NE(owner, nullptr) << "no message was shown for XX";
    EXPECT_EQ(owner, form) << "the message belongs to the main window, behind the Lead Card window";
    EXPECT_TRUE(messageOnTop);
}
