// The commands of the play in the window, offscreen, by their menu items
// and their keys sent as the window system sends them: Claim (Ctrl+K and
// the menu) ends the deal with the claimed tricks; Undo (Ctrl+X) takes back
// a trick and shows the dummy's card again at once; Hint (Ctrl+Z) plays
// North's cards when North declares, while the Hint item stays greyed out
// for North's own hand.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bidding/dispatch/round_dispatch.h"
#include "core/auction_record.h"
#include "core/evaluation.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/auto_driver.h"
#include "flow/claim.h"
#include "flow/flow_flags.h"
#include "platform/headless/headless_platform.h"
#include "platform/qt/qt_platform.h"
#include "shell/qt/main_window.h"
#include "tests/support/decks.h"
#include "tests/support/qt_app.h"
#include "tests/support/window_play.h"
#include "ui/play_markers.h"
#include "ui/table_layout.h"
#include "ui/user_call_state.h"

using namespace kestrix;

namespace {

using namespace kestrix::test;

// Claims North-South's most tricks at the first card wait after two tricks,
// by `claim`; the deal ends scored with them.
void CheckClaim(const std::string& name, const std::function<void(MainWindow&)>& claim)
{
    std::vector<TCardRec> deck;
    DealRecord driver;
    ASSERT_TRUE(DriverDeal({1, 2, 3, 4}, deck, driver));
    test::TestApp();
    UseQuietPrefs(name);
    MainWindow win(1024, 768, FindDataFolder());
    QtPlatform& plat = win.Platform();
    QAction* item = win.findChild<QAction*>("Claim4");
    QAction* hint = win.findChild<QAction*>("Hint6");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    i32 claimed = -1;
    bool offered = false;
    std::string asked;
    plat.SetInputHook([&](const InputDialog& dlg, std::string& out) {
        asked = dlg.Caption + ": " + dlg.Prompt + " [" + dlg.OkText + "]";
        i32 lowest = 0, highest = 0;
        ClaimRange(lowest, highest);
        claimed = highest;
        out = std::to_string(highest);
        return true;
    });
    WindowDeal run;
    PlayInWindow(win, deck, run, [&](WaitKind) {
        if (claimed < 0 && TricksDone() >= 2) {
            offered = item->isEnabled();
            claim(win);
            if (claimed < 0) run.Faults.push_back("the claim asked for no number");
            return;
        }
        hint->trigger();
    });
    for (const std::string& f : run.Faults) ADD_FAILURE() << f;
    EXPECT_TRUE(offered) << "Claim is greyed out during the play";
    EXPECT_NE(asked.find("Claim: Enter the number of total tricks you wish to claim:"), std::string::npos) << asked;
    EXPECT_NE(asked.find("[CLAIM]"), std::string::npos) << asked;
    EXPECT_TRUE(run.ResultShown) << "the claim did not end the deal";
    EXPECT_FALSE(run.Ultimatum);
    EXPECT_EQ(run.TricksNS, claimed);
    EXPECT_TRUE(run.Claimed);
}

} // namespace

TEST(PlayCommands, CtrlKClaimsDuringThePlay)
{
    CheckClaim("claim_key", [](MainWindow& win) { QTest::keyClick(win.centralWidget(), Qt::Key_K, Qt::ControlModifier); });
}

TEST(PlayCommands, TheClaimMenuItemClaimsDuringThePlay)
{
    CheckClaim("claim_menu", [](MainWindow& win) { win.findChild<QAction*>("Claim4")->trigger(); });
}

// Ctrl+X after a few tricks: the last trick goes back, the dummy's card of
// it is drawn at once, and the deal is played on to its end.
TEST(PlayCommands, CtrlXTakesBackATrickAndShowsTheDummysCardAtOnce)
{
    std::vector<TCardRec> deck;
    DealRecord driver;
    ASSERT_TRUE(DriverDeal({3}, deck, driver)) << "no deck gives South the contract";
    test::TestApp();
    UseQuietPrefs("undo_key");
    MainWindow win(1024, 768, FindDataFolder());
    QtPlatform& plat = win.Platform();
    QAction* undo = win.findChild<QAction*>("UndoLast1");
    QAction* hint = win.findChild<QAction*>("Hint6");
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    int before = -1, after = -1;
    TCardRec dummyCard;
    Rect backAt{0, 0, 0, 0};
    QImage shot;
    int stage = 0;
    WindowDeal run;
    PlayInWindow(win, deck, run, [&](WaitKind) {
        // A finished trick that South or the dummy led: taken back, it starts
        // again with that seat's card, whose wait comes before any card of
        // the dummy's could be played to redraw the dummy. (Which of the two
        // leads after the third trick depends on the deal's play.)
        const i32 lastLeader = TricksDone() > 0 ? AllTricks.Tricks[TricksDone()][1].Seat : 0;
        if (stage == 0 && TricksDone() >= 3 && TrickPos == 1 && (lastLeader == 3 || lastLeader == 1)) {
            before = TricksDone();
            for (i32 p = 1; p <= 4; ++p)
                if (AllTricks.Tricks[before][p].Seat == 1) dummyCard = AllTricks.Tricks[before][p];
            QTest::keyClick(win.centralWidget(), Qt::Key_X, Qt::ControlModifier);
            stage = 1;
            return;
        }
        if (stage == 1) {
            after = TricksDone();
            shot = plat.Surface().Image().copy();
            for (i32 k = 1; k <= 13; ++k)
                if (Hands[1][dummyCard.Suit][k].Rank == dummyCard.Rank) backAt = CardRect(Hands[1][dummyCard.Suit][k]);
            stage = 2;
        }
        if (hint->isEnabled()) hint->trigger();
        else QTest::keyClick(win.centralWidget(), Qt::Key_Z, Qt::ControlModifier);
    });
    for (const std::string& f : run.Faults) ADD_FAILURE() << f;
    ASSERT_GE(before, 3);
    EXPECT_EQ(after, before - 1) << "Ctrl+X took no trick back";
    EXPECT_TRUE(run.ResultShown);
    EXPECT_FALSE(run.Ultimatum);
    ASSERT_FALSE(shot.isNull());
    shot.save(QString::fromStdString(OutDir() + "/undo_key_1024x768.png"));
    // The dummy's card is back in North's hand and on the table: the top of
    // its face, which no later card of its column covers, is white.
    ASSERT_NE(dummyCard.Rank, 0);
    ASSERT_GT(backAt.Right, backAt.Left) << "the dummy's card is not back in its hand";
    int whites = 0;
    for (int x = backAt.Left + 3; x < backAt.Right - 3; ++x) {
        const QRgb p = shot.pixel(x, backAt.Top + 3);
        if (qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235) ++whites;
    }
    const bool white = whites > (backAt.Right - backAt.Left) / 2;
    EXPECT_TRUE(white) << "the dummy's card taken back is not drawn";
}

// North declares: the table is turned, South is the dummy at the top. At
// North's own cards after trick 1 the Hint item is greyed out, as the start
// of North's turn has it; Ctrl+Z plays them all the same, and the whole deal
// played by Ctrl+Z comes out as the driver plays it.
TEST(PlayCommands, CtrlZPlaysNorthsCardsWhenNorthDeclares)
{
    std::vector<TCardRec> deck;
    DealRecord driver;
    ASSERT_TRUE(DriverDeal({1}, deck, driver)) << "no deck gives North the contract";
    test::TestApp();
    UseQuietPrefs("hint_north");
    MainWindow win(1280, 1024, FindDataFolder());
    QAction* hint = win.findChild<QAction*>("Hint6");
    int northTurns = 0, northOffered = 0, played = 0;
    WindowDeal run;
    PlayInWindow(win, deck, run, [&](WaitKind) {
        const i32 seat = BidSeat, pos = TrickPos;
        if (seat == 1 && TurnMode == 2 && TricksDone() >= 1) {  // trick 1 offers Hint for every user card
            ++northTurns;
            if (hint->isEnabled()) ++northOffered;
        }
        QTest::keyClick(win.centralWidget(), Qt::Key_Z, Qt::ControlModifier);
        if (CurrentTrick[pos].Rank == 0 || CurrentTrick[pos].Seat != seat) {
            run.Faults.push_back("Ctrl+Z played no card for seat " + std::to_string(seat));
            return EndRun();
        }
        ++played;
    });
    for (const std::string& f : run.Faults) ADD_FAILURE() << f;
    EXPECT_GT(northTurns, 0);
    EXPECT_EQ(northOffered, 0) << "the Hint item is offered for North's own hand";
    EXPECT_TRUE(run.ResultShown);
    EXPECT_FALSE(run.Ultimatum);
    ASSERT_EQ(played, 24);  // the last trick plays itself
    int k = 0;
    for (i32 t = 1; t <= 13; ++t)
        for (i32 p = 1; p <= 4; ++p, ++k) {
            EXPECT_EQ(AllTricks.Tricks[t][p].Rank, driver.Play[k].Rank) << "card " << k;
            EXPECT_EQ(AllTricks.Tricks[t][p].Suit, driver.Play[k].Suit) << "card " << k;
        }
}
