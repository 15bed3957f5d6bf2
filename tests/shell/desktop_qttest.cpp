// The desktop window offscreen: the first deal's table in the three layouts,
// and a whole auction driven through the bidding box and the keyboard.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "tests/support/qt_app.h"
#include "tests/support/desktop_run.h"
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/flow_flags.h"
#include "platform/qt/qt_platform.h"
#include "shell/ini_file.h"
#include "core/prefs.h"
#include "shell/qt/main_window.h"
#include "shell/qt/review_bid_form.h"
#include "ui/bidding_box.h"
#include "core/auction_record.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

QApplication& App()
{
    QApplication& app = test::TestApp();
    // A run before this one in the same process has ended its game loop.
    ExitProgramF = false;
    QuitAuctionF = QuitDealF = false;
    return app;
}

void UseFreshPrefs(const std::string& name)
{
    auto p = std::filesystem::path(ScreenshotDir()) / (name + ".ini");
    std::filesystem::remove(p);
    qputenv("KESTRIX_PREFS", QByteArray::fromStdString(p.string()));
}

// Colour of a surface pixel as 0xRRGGBB.
unsigned Pixel(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

bool NearlyWhite(unsigned rgb) { return ((rgb >> 16) & 0xFF) > 230 && ((rgb >> 8) & 0xFF) > 230 && (rgb & 0xFF) > 230; }

void CheckFirstDealTable(int w, int h, const char* name)
{
    App();
    UseFreshPrefs(name);
    MainWindow win(w, h, TestDataFolder());
    QtPlatform& plat = win.Platform();
    plat.SetDialogHook([](const QtPlatform::DialogSeen&) { return 0; });
    QImage shot;
    int dealer = 0;
    plat.SetWaitHook([&](WaitKind kind) {
        if (kind == WaitKind::Call && shot.isNull()) {
            shot = plat.Surface().Image().copy();
            dealer = Auction.Dealer;
            EndRun();
        }
    });
    win.show();
    win.StartGameLoop();
    ASSERT_FALSE(shot.isNull()) << "the first call of South was never awaited";
    const std::string file = ScreenshotDir() + "/first_deal_" + name + ".png";
    ASSERT_TRUE(shot.save(QString::fromStdString(file)));

    // South deals the first deal and its label is underlined; North's cards
    // lie face down, South's face up and sorted by suit, highest first.
    EXPECT_EQ(dealer, 3);
    int lastSuit = 0, lastRank = 99;
    for (int i = 1; i <= 13; ++i) {
        const TCardRec& c = DealtHands[3][i];
        EXPECT_TRUE(c.DrawnF);
        EXPECT_FALSE(DealtHands[1][i].DrawnF);
        if (c.Suit == lastSuit) EXPECT_LT(c.Rank, lastRank);
        else EXPECT_GT(c.Suit, lastSuit);
        lastSuit = c.Suit, lastRank = c.Rank;
    }
    // South's last card is white inside, left of its turned index.
    const TCardRec& south13 = DealtHands[3][13];
    EXPECT_TRUE(NearlyWhite(Pixel(shot, south13.Left + 6, south13.Bottom - 6)));
    // The auction panel's light orange and the bidding box's black frame.
    const int band = h < 768 ? 0 : (h <= 960) ? 1 : 2;
    const int panelX[3] = {500, 780, 1000}, panelY[3] = {340, 500, 780};
    const int frameX[3] = {45, 35, 65};
    EXPECT_EQ(Pixel(shot, panelX[band], panelY[band]), 0xFED19Fu);
    EXPECT_EQ(Pixel(shot, frameX[band], 150), 0x000000u);
    // The table around the box is the green wallpaper.
    const unsigned felt = Pixel(shot, 5, h / 2 + 40);
    EXPECT_GT((felt >> 8) & 0xFF, (felt >> 16) & 0xFF) << std::hex << felt;
}

} // namespace

TEST(DesktopTable, FirstDealSmallLayout) { CheckFirstDealTable(800, 600, "800x600"); }
TEST(DesktopTable, FirstDealMediumLayout) { CheckFirstDealTable(1024, 768, "1024x768"); }
TEST(DesktopTable, FirstDealLargeLayout) { CheckFirstDealTable(1280, 1024, "1280x1024"); }

TEST(DesktopAuction, UserBidsByClicksAndKeysUntilTheAuctionEnds)
{
    App();
    UseFreshPrefs("auction");
    MainWindow win(1024, 768, TestDataFolder());
    QtPlatform& plat = win.Platform();
    plat.SetDialogHook([](const QtPlatform::DialogSeen&) { return 0; });

    auto click = [&](const Rect& r) {
        InputEvent down;
        down.Type = InputEvent::Kind::ButtonDown;
        down.X = (r.Left + r.Right) / 2;
        down.Y = (r.Top + r.Bottom) / 2;
        InputEvent up = down;
        up.Type = InputEvent::Kind::ButtonUp;
        plat.PushInput(down);
        plat.PushInput(up);
    };
    auto key = [&](int k) {
        InputEvent e;
        e.Key = k;
        plat.PushInput(e);
    };

    // Per deal: South makes one bid with the mouse and, once there is a
    // contract to be too low against, types an insufficient 1 club; every
    // other turn South types P. A deal whose auction allows neither is
    // abandoned with New Hand.
    bool triedMisbid = false, clickedThisDeal = false, clickBidRecorded = false;
    TCallRec clicked{' ', ' ', ' '};
    int deals = 1;
    bool ended = false;
    TCallRec finalContract;
    int endState = -1;
    QImage endShot, reviewShot;
    bool midShotSaved = false;
    auto southCallsPassesOrClicked = [&]() {
        for (const RecordedCall& call : AuctionCalls) {
            const RecordedCall* n = &call;
            if (n->By != 'S') continue;
            if (n->Level == clicked.Level && n->Strain == clicked.Strain) clickBidRecorded = true;
            else if (n->Level != 'P') return false;
        }
        return true;
    };
    plat.SetWaitHook([&](WaitKind kind) {
        if (ended || plat.InputWaiting()) return;
        if (kind != WaitKind::Call || AuctionEndState(AuctionCalls) != 0) {
            // The auction is over: the play waits for the user.
            const bool onlyOurCalls = southCallsPassesOrClicked();
            if (clickedThisDeal && triedMisbid && clickBidRecorded) {
                EXPECT_TRUE(onlyOurCalls) << "the refused bid must not be recorded";
                finalContract = DealState.FinalContract;
                endState = AuctionEndState(AuctionCalls);
                endShot = plat.Surface().Image().copy();
                ShowReviewBidWindow(&win);
                if (ReviewBidForm* form = ReviewBidWindow()) reviewShot = form->grab().toImage();
                ended = true;
                EndRun();
            } else if (++deals > 6) {
                ended = true;
                EndRun();
            } else {
                clickedThisDeal = false;
                SetUpNewDeal();  // New Hand
            }
            return;
        }
        const TCallRec k = Auction.Contract;
        const bool contract = k.Level >= '1' && k.Level <= '7';
        if (contract && !midShotSaved) {
            // The table during the auction, with the calls in the panel.
            midShotSaved = plat.Surface().Image().save(QString::fromStdString(ScreenshotDir() + "/auction_1024x768.png"));
        }
        if (!triedMisbid && contract) {
            triedMisbid = true;
            key('1');
            key('C');
            return;  // the same turn goes on after the misbid window
        }
        if (!clickedThisDeal) {
            // The lowest heart bid that is enough, with the mouse.
            char level = !contract ? '1' : (k.Strain < 'h' ? k.Level : static_cast<char>(k.Level + 1));
            if (level <= '4') {
                const Rect levels[7] = {LevelCell1, LevelCell2, LevelCell3, LevelCell4,
                                        LevelCell5, LevelCell6, LevelCell7};
                click(levels[level - '1']);
                click(HeartCell);
                clicked = TCallRec{level, 'h', 'S'};
                clickedThisDeal = true;
                return;
            }
        }
        key('P');
    });
    win.show();
    win.StartGameLoop();

    ASSERT_TRUE(ended);
    ASSERT_TRUE(clickBidRecorded) << "no deal let South bid with the mouse and misbid";
    // The insufficient bid was refused with the misbid window.
    bool misbidShown = false;
    for (const auto& d : plat.dialogsSeen)
        if (d.Id == "MisBid") {
            misbidShown = true;
            EXPECT_NE(d.Text.find("You have MISBID!  Without penalty, you may Pass or Bid your last suit:"),
                      std::string::npos);
            EXPECT_NE(d.Text.find("[Clubs] at the proper level.  Please make your choice now."), std::string::npos);
        }
    EXPECT_TRUE(misbidShown);
    // The auction ended with three passes after the last bid, and a contract.
    EXPECT_EQ(endState, 2);
    EXPECT_GE(finalContract.Level, '1');
    EXPECT_LE(finalContract.Level, '7');
    ASSERT_FALSE(endShot.isNull());
    endShot.save(QString::fromStdString(ScreenshotDir() + "/auction_end_1024x768.png"));
    // The Review Bids window shows the same auction.
    ASSERT_FALSE(reviewShot.isNull());
    EXPECT_EQ(reviewShot.width(), 233 * 768 / 600);
    reviewShot.save(QString::fromStdString(ScreenshotDir() + "/review_bids_1024x768.png"));
}

TEST(DesktopPrefs, MenuOptionIsWrittenAtExitAndReadBackNextRun)
{
    App();
    UseFreshPrefs("options");
    const std::string path = qgetenv("KESTRIX_PREFS").toStdString();
    {
        MainWindow win(1024, 768, TestDataFolder());
        QtPlatform& plat = win.Platform();
        plat.SetDialogHook([](const QtPlatform::DialogSeen&) { return 0; });
        bool done = false;
        plat.SetWaitHook([&](WaitKind) {
            if (done) return;
            done = true;
            // First run: the defaults, with Show HCPs ticked; the user unticks it.
            QAction* showPts = win.findChild<QAction*>("ShowPts");
            ASSERT_NE(showPts, nullptr);
            EXPECT_TRUE(showPts->isChecked());
            EXPECT_EQ(Prefs.AmStdF, 1);
            showPts->trigger();
            EndRun();
        });
        win.show();
        win.StartGameLoop();
        EXPECT_EQ(Prefs.ShowHCP, 0);
        EXPECT_EQ(PrefsDirty, 1);
    }
    ASSERT_TRUE(std::filesystem::exists(path));

    Prefs = TPrefsRec{};
    ExitProgramF = false;
    QuitAuctionF = QuitDealF = false;
    MainWindow again(1024, 768, TestDataFolder());
    QtPlatform& plat = again.Platform();
    plat.SetDialogHook([](const QtPlatform::DialogSeen&) { return 0; });
    bool checked = true;
    int shown = -1;
    plat.SetWaitHook([&](WaitKind) {
        if (shown >= 0) return;
        shown = Prefs.ShowHCP;
        checked = again.findChild<QAction*>("ShowPts")->isChecked();
        EndRun();
    });
    again.show();
    again.StartGameLoop();
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(checked);
}

TEST(DesktopExit, ClosingTheWindowDuringTheAuctionAsksAndEndsCleanly)
{
    App();
    UseFreshPrefs("exit");
    const std::string path = qgetenv("KESTRIX_PREFS").toStdString();
    MainWindow win(1024, 768, TestDataFolder());
    QtPlatform& plat = win.Platform();
    int asked = 0;
    plat.SetDialogHook([&](const QtPlatform::DialogSeen& d) {
        if (d.Id != "RubberWin2") return 0;
        // Cancel first (the game goes on), then Exit.
        return asked++ == 0 ? 2 : 0;
    });
    int waits = 0;
    plat.SetWaitHook([&](WaitKind) {
        ++waits;
        if (waits == 1 || waits == 2) win.close();
        ASSERT_LT(waits, 50) << "the game loop did not end";
    });
    win.show();
    win.StartGameLoop();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(ExitProgramF);
    EXPECT_FALSE(win.GameLoopRunning());
    // Exit stores the cumulative rubber counts.
    IniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("prefs", "CummulativeNSwins", -1), 0);
}

// Show HCPs switched while South is to call: South's points go from the
// table at once and come back at once, in the layout's place.
TEST(DesktopPrefs, ShowHcpsSwitchedDuringTheAuctionIsRedrawnAtOnce)
{
    App();
    UseFreshPrefs("show_hcps");
    MainWindow win(1024, 768, TestDataFolder());
    QtPlatform& plat = win.Platform();
    plat.SetDialogHook([](const QtPlatform::DialogSeen&) { return 0; });
    QAction* showPts = win.findChild<QAction*>("ShowPts");
    ASSERT_NE(showPts, nullptr);
    // The box's black frame in the medium layout, left of its silver face.
    auto boxShown = [&] { return Pixel(plat.Surface().Image(), 27, 380) == 0x000000u; };
    bool atStart = false, afterOff = true, afterOn = false;
    bool done = false;
    QImage offShot;
    plat.SetWaitHook([&](WaitKind kind) {
        if (done || kind != WaitKind::Call) return;
        done = true;
        atStart = boxShown();
        showPts->trigger();  // off
        afterOff = boxShown();
        offShot = plat.Surface().Image().copy();
        showPts->trigger();  // on again
        afterOn = boxShown();
        EndRun();
    });
    win.show();
    win.StartGameLoop();
    ASSERT_TRUE(done);
    EXPECT_TRUE(atStart) << "the first deal shows no points box";
    EXPECT_FALSE(afterOff) << "the points box stays after Show HCPs is switched off";
    EXPECT_TRUE(afterOn) << "the points box is not drawn when Show HCPs is switched on";
    EXPECT_EQ(Prefs.ShowHCP, 1);
    offShot.save(QString::fromStdString(ScreenshotDir() + "/show_hcps_off_1024x768.png"));
}

// Shown, the window paints its table first and only then starts the game
// loop (its splash and sounds), which a window paint never waits for; a
// window that is never painted starts it a second later all the same.
TEST(Desktop, TheGameLoopStartsOnceTheTableHasBeenPainted)
{
    struct Case {
        bool tableShown;
        bool painted;  // when the game loop started
        bool waited;   // for the unpainted window's second
    };
    for (const Case c : {Case{true, true, false}, Case{false, false, true}}) {
        App();
        UseFreshPrefs("first_paint");
        MainWindow win(1024, 768, TestDataFolder());
        QtPlatform& plat = win.Platform();
        auto* table = qobject_cast<TableView*>(win.centralWidget());
        ASSERT_NE(table, nullptr);
        table->setHidden(!c.tableShown);  // a hidden table is never painted
        plat.SetDialogHook([](const QtPlatform::DialogSeen&) { return 0; });
        QElapsedTimer t;
        bool started = false, painted = false;
        qint64 startedAfter = -1;
        plat.SetWaitHook([&](WaitKind) {
            if (!started) {
                painted = table->Painted();
                startedAfter = t.elapsed();
            }
            started = true;
            EndRun();
        });
        t.start();
        win.show();
        while (!started && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(started) << "the game loop never started";
        EXPECT_EQ(painted, c.painted) << c.tableShown;
        // Only the lower bound is held: the shown window's splash runs before
        // the first wait, and on a loaded machine it may itself take a second.
        if (c.waited) {
            EXPECT_GE(startedAfter, MainWindow::kUnpaintedStartMs);
        }
        EXPECT_FALSE(win.GameLoopRunning());
    }
}
