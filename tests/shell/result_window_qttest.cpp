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
#include <QTest>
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

// A deal played out in the window, the user's cards by Hint: RePlay Cards in
// its result window plays the same deal again from the opening lead (the
// contract and declarer stand, no new deal is dealt), and its result window
// shows again at the end.
TEST(ResultWindow, RePlayCardsAfterAPlayedDealPlaysItAgain)
{
    std::vector<TCardRec> deck;
    DealRecord driver;
    ASSERT_TRUE(DriverDeal({1, 3}, deck, driver)) << "no deck gives North-South the contract";
    TestApp();
    UseQuietPrefs("result_window_replay");
    MainWindow win(1024, 768, FindDataFolder());
    QAction* hint = win.findChild<QAction*>("Hint6");
    ASSERT_TRUE(hint);
    WindowDeal run;
    int results = 0;
    i32 declarer = 0;
    TCallRec contract{};
    std::vector<TCardRec> southBefore;
    bool replayStarted = false, sameDeal = true;
    auto southHand = [] {
        std::vector<TCardRec> h;
        for (const TCardRec& c : DealtHands[3]) h.push_back(c);
        return h;
    };
    run.Answer = [&](const QtPlatform::DialogSeen& d) {
        if (d.Id != "HandResult") return 0;
        if (++results == 1) {
            declarer = Auction.DeclarerSeat;
            contract = Auction.Contract;
            southBefore = southHand();
            run.ResultShown = false;  // the deal goes on: played again
            return 3;                 // RePlay  Cards
        }
        return 0;
    };
    PlayInWindow(win, deck, run, [&](WaitKind) {
        if (results == 1 && TricksDone() == 0) {
            replayStarted = true;
            const std::vector<TCardRec> now = southHand();
            sameDeal = sameDeal && Auction.DeclarerSeat == declarer && Auction.Contract.Level == contract.Level &&
                       Auction.Contract.Strain == contract.Strain && now.size() == southBefore.size();
            for (std::size_t i = 0; sameDeal && i < now.size(); ++i)
                sameDeal = now[i].Rank == southBefore[i].Rank && now[i].Suit == southBefore[i].Suit;
        }
        if (hint->isEnabled()) hint->trigger();
        else QTest::keyClick(win.centralWidget(), Qt::Key_Z, Qt::ControlModifier);
    });
    for (const std::string& f : run.Faults) ADD_FAILURE() << f;
    EXPECT_FALSE(run.Ultimatum);
    EXPECT_TRUE(replayStarted) << "RePlay Cards did not play the deal again";
    EXPECT_TRUE(sameDeal) << "the replay is not the deal played";
    EXPECT_EQ(results, 2) << "the replayed deal did not end with its result window";
}
