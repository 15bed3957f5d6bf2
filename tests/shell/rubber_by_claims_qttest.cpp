// A rubber won in the window, offscreen, through the real deal flow: South
// bids 7NT in every deal and claims all thirteen tricks, so North-South win
// the rubber in two deals. What the end of that rubber leaves must last: the
// rubbers won, when the next deal is bid again; and the end-of-rubber window
// after a claim offers no replay of the cards.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/auction_record.h"
#include "core/prefs.h"
#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/flow_flags.h"
#include "platform/qt/qt_platform.h"
#include "shell/main_commands.h"
#include "shell/qt/main_window.h"
#include "tests/support/qt_app.h"
#include "tests/support/desktop_run.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void UsePrefs(const std::string& name)
{
    auto p = std::filesystem::path(ScreenshotDir()) / (name + ".ini");
    std::ofstream f(p);
    f << "[prefs]\nWarningF=0\nAnimationF=0\nCummulativeNSwins=0\nCummulativeWEwins=0\n";
    f.close();
    qputenv("KESTRIX_PREFS", QByteArray::fromStdString(p.string()));
    ExitProgramF = QuitAuctionF = QuitDealF = false;
}

bool SouthBidSevenNotrump()
{
    for (const RecordedCall& c : AuctionCalls)
        if (c.By == 'S' && c.Level == '7' && c.Strain == 't') return true;
    return false;
}

// Plays deals in the window until `done` says so: at South's turn South
// bids 7NT (typed), at the next wait the claim of all thirteen tricks.
// `rubberWon` runs at the first wait of the deal after the rubber's end;
// `onWait` at every wait after that.
struct ClaimRun {
    int Rubbers = 0;  // end-of-rubber windows shown
    int Hooks = 0;
    std::string Fault;
};

void PlayByClaims(MainWindow& win, ClaimRun& run, const std::function<int(const QtPlatform::DialogSeen&)>& answer,
                  const std::function<bool(WaitKind)>& afterRubber)
{
    QtPlatform& plat = win.Platform();
    QWidget* table = win.centralWidget();
    plat.SetInputHook([](const InputDialog& d, std::string& out) {
        out = d.Id == "Claim" ? "13" : "";
        return true;
    });
    plat.SetDialogHook([&](const QtPlatform::DialogSeen& d) {
        if (d.Id == "RubberResult") ++run.Rubbers;
        return answer(d);
    });
    plat.SetWaitHook([&](WaitKind kind) {
        if (plat.InputWaiting() || ExitProgramF) return;
        if (++run.Hooks > 20000) {
            run.Fault = "the run never ended";
            return EndRun();
        }
        if (kind == WaitKind::Call && (HumanCallDoneF || QuitAuctionF || QuitDealF)) return;
        if (run.Rubbers > 0) {
            if (!afterRubber(kind)) EndRun();
            return;
        }
        if (SouthBidSevenNotrump()) {
            Claim4Click();
            return;
        }
        if (kind != WaitKind::Call) {
            run.Fault = "the auction ended without South's 7NT";
            return EndRun();
        }
        QTest::keyClick(table, Qt::Key_7);
        QTest::keyClick(table, Qt::Key_T);
    });
    win.show();
    win.StartGameLoop();
}

} // namespace

// After the rubber (counted by Continue), the next deal is bid again: the
// start of a rebid reads the options back from the file, but the rubber won
// in this run, not yet written there, stays counted; and the scoring method
// ticked since the start, put back by that reading, is no longer shown
// ticked in the menu.
TEST(RubberByClaims, ARebidKeepsTheRubbersWonAndTheMenuShowsTheOptionsInForce)
{
    test::TestApp();
    UsePrefs("rubber_claims_rebid");
    MainWindow win(1024, 768, FindDataFolder());
    QAction* chicago = win.findChild<QAction*>("Chicago1");
    QAction* rubber = win.findChild<QAction*>("Rubber");
    QAction* rebid = win.findChild<QAction*>("RebidHand4");
    ASSERT_TRUE(chicago && rubber && rebid);
    ClaimRun run;
    int stage = 0;
    i32 winsBefore = -1, winsAfter = -1;
    std::uint8_t chicagoAfter = 9;
    bool chicagoTickedAfter = true, rubberTickedAfter = false;
    PlayByClaims(
        win, run, [](const QtPlatform::DialogSeen&) { return 0; },
        [&](WaitKind kind) {
            if (kind != WaitKind::Call) return true;
            if (stage == 0) {
                winsBefore = Prefs.CummulativeNSwins;
                chicago->trigger();  // Chicago ticked, then the deal bid again
                rebid->trigger();
                stage = 1;
                return true;
            }
            winsAfter = Prefs.CummulativeNSwins;
            chicagoAfter = Prefs.Chicago;
            chicagoTickedAfter = chicago->isChecked();
            rubberTickedAfter = rubber->isChecked();
            return false;
        });
    ASSERT_EQ(run.Fault, "");
    ASSERT_EQ(run.Rubbers, 1);
    EXPECT_EQ(winsBefore, 1) << "the rubber won was not counted";
    EXPECT_EQ(winsAfter, 1) << "the rebid lost the rubber won in this run";
    // The reading of the file puts the scoring method back to rubber...
    EXPECT_EQ(chicagoAfter, 0);
    // ...and the menu says so.
    EXPECT_FALSE(chicagoTickedAfter) << "Chicago is ticked while the deals are scored by rubber rules";
    EXPECT_TRUE(rubberTickedAfter);
}

// The claim that ends the rubber: the end-of-rubber window, shown for real,
// has its RePlay Cards button greyed out (there is no play to replay), so
// the rubber cannot be left by it into a new one.
TEST(RubberByClaims, TheEndOfRubberWindowAfterAClaimOffersNoReplayOfTheCards)
{
    test::TestApp();
    UsePrefs("rubber_claims_replay");
    MainWindow win(1024, 768, FindDataFolder());
    ClaimRun run;
    bool seen = false, replayEnabled = true, continueFound = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->objectName() != QStringLiteral("RubberResult") || seen) return;
        seen = true;
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == QStringLiteral("RePlay  Cards")) {
                replayEnabled = b->isEnabled();
                b->click();  // a greyed-out button does nothing
            }
        }
        for (QAbstractButton* b : box->buttons())
            if (box->isVisible() && b->text() == QStringLiteral("Continue")) {
                continueFound = true;
                b->click();
            }
    });
    watch.start(50);
    PlayByClaims(
        win, run,
        [](const QtPlatform::DialogSeen& d) { return d.Id == "RubberResult" ? QtPlatform::kShowDialog : 0; },
        [](WaitKind) { return false; });
    ASSERT_EQ(run.Fault, "");
    ASSERT_TRUE(seen) << "the end-of-rubber window was not shown";
    EXPECT_FALSE(replayEnabled) << "RePlay Cards is offered after a claim";
    EXPECT_TRUE(continueFound);
    EXPECT_EQ(Prefs.CummulativeNSwins, 1);  // left by Continue: the rubber counted
}

// The hand-result window after the first claim, shown for real: it has no
// frame, so no window boxes whatever the window manager draws on framed
// windows, and closing it (Escape) answers it (the way out of the window,
// Continue); a window that ignored it would leave the user nothing but its
// buttons.
TEST(RubberByClaims, TheResultWindowsCloseBoxAnswersIt)
{
    test::TestApp();
    UsePrefs("rubber_claims_close");
    MainWindow win(1024, 768, FindDataFolder());
    ClaimRun run;
    bool seen = false, closedByCloseBox = false, minMaxBoxes = true, frameless = false, closeButtonShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->objectName() != QStringLiteral("HandResult") || seen) return;
        seen = true;
        minMaxBoxes = box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
        frameless = box->windowFlags() & Qt::FramelessWindowHint;
        for (QAbstractButton* b : box->buttons())
            if (b->isVisible() && b->text() == QStringLiteral("Close")) closeButtonShown = true;
        box->close();
        closedByCloseBox = !box->isVisible();
        if (!closedByCloseBox) box->defaultButton()->click();
        EndRun();
    });
    watch.start(50);
    PlayByClaims(
        win, run, [](const QtPlatform::DialogSeen& d) { return d.Id == "HandResult" ? QtPlatform::kShowDialog : 0; },
        [](WaitKind) { return false; });
    ASSERT_EQ(run.Fault, "");
    ASSERT_TRUE(seen) << "the hand-result window was not shown";
    EXPECT_TRUE(closedByCloseBox) << "the close box did not close the window";
    EXPECT_FALSE(minMaxBoxes);
    EXPECT_TRUE(frameless) << "the result window has a frame";
    EXPECT_FALSE(closeButtonShown) << "the hidden button that answers Escape is shown";
}
