// The menu's key shortcuts in the two waits for the user, offscreen, with
// the keys sent to the window as the window system sends them: a chord's
// letter is the menu's, also when Ctrl is let go before the letter, and
// leaves the call or card being entered as it was.
#include <gtest/gtest.h>

#include <QAction>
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
#include "flow/flow_flags.h"
#include "platform/qt/qt_platform.h"
#include "shell/qt/main_window.h"
#include "shell/qt/review_bid_form.h"
#include "shell/qt/score_window.h"
#include "tests/support/decks.h"
#include "tests/support/qt_app.h"
#include "tests/support/desktop_run.h"
#include "ui/table_layout.h"
#include "ui/user_call_state.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void UsePrefs(const std::string& name)
{
    auto p = std::filesystem::path(ScreenshotDir()) / (name + ".ini");
    std::ofstream f(p);
    f << "[prefs]\nWarningF=0\nAnimationF=0\n";
    f.close();
    qputenv("KESTRIX_PREFS", QByteArray::fromStdString(p.string()));
    ExitProgramF = QuitAuctionF = QuitDealF = false;
}

// Ctrl (or Alt) and a letter, with the modifier let go first, as a user
// often does.
void ChordModifierFirst(QWidget* w, Qt::Key key, Qt::KeyboardModifier mod = Qt::ControlModifier)
{
    const Qt::Key modKey = mod == Qt::AltModifier ? Qt::Key_Alt : Qt::Key_Control;
    QTest::keyPress(w, modKey, mod);
    QTest::keyPress(w, key, mod);
    QTest::keyRelease(w, modKey, mod);
    QTest::keyRelease(w, key, Qt::NoModifier);
}

int CallsBy(WideChar seat)
{
    int n = 0;
    for (const RecordedCall& c : AuctionCalls)
        if (c.By == seat) ++n;
    return n;
}

bool OpponentsHaveBid()
{
    for (const RecordedCall& c : AuctionCalls)
        if ((c.By == 'E' || c.By == 'W') && c.Level >= '1' && c.Level <= '7') return true;
    return false;
}

struct Chord {
    Qt::Key Key;
    const char* Item;
};

// The commands that show a window and change nothing else.
const Chord kViewChords[] = {{Qt::Key_T, "CurrentScore6"}, {Qt::Key_B, "ReviewBids3"}, {Qt::Key_L, "LastTrick3"}};

} // namespace

// South has typed a level; each view command's chord, Ctrl let go first,
// shows its window (when it is offered) and leaves the level pending and
// no call made.
TEST(MenuKeys, ChordsDuringTheAuctionLeaveTheCallBeingEntered)
{
    test::TestApp();
    UsePrefs("menu_keys_auction");
    MainWindow win(1024, 768, FindDataFolder());
    QtPlatform& plat = win.Platform();
    plat.SetDialogHook([](const QtPlatform::DialogSeen&) { return 0; });
    QWidget* table = win.centralWidget();
    std::vector<std::string> faults;
    std::size_t next = 0;
    int southCalls = -1;
    bool typed = false;
    plat.SetWaitHook([&](WaitKind kind) {
        if (plat.InputWaiting() || ExitProgramF) return;
        if (kind != WaitKind::Call) {
            faults.push_back("the auction's wait ended");
            return EndRun();
        }
        if (!typed) {
            southCalls = CallsBy('S');
            QTest::keyClick(table, Qt::Key_2);
            typed = true;
            return;
        }
        if (next > 0) {
            const Chord& c = kViewChords[next - 1];
            if (HumanBid.Level != '2' || HumanBid.Strain != ' ')
                faults.push_back(std::string("after the chord of ") + c.Item + " the pending call is " +
                                 static_cast<char>(HumanBid.Level) + static_cast<char>(HumanBid.Strain));
            if (CallsBy('S') != southCalls) faults.push_back(std::string("the chord of ") + c.Item + " made a call");
        }
        if (next == std::size(kViewChords)) return EndRun();
        ChordModifierFirst(table, kViewChords[next++].Key);
    });
    win.show();
    win.StartGameLoop();
    for (const std::string& f : faults) ADD_FAILURE() << f;
    EXPECT_EQ(next, std::size(kViewChords));
    ASSERT_NE(ScoreWindow(), nullptr);
    EXPECT_TRUE(ScoreWindow()->isVisible()) << "Ctrl+T showed no score window";
    ASSERT_NE(ReviewBidWindow(), nullptr);
    EXPECT_TRUE(ReviewBidWindow()->isVisible()) << "Ctrl+B showed no review of the bids";
    win.grab().save(QString::fromStdString(ScreenshotDir() + "/menu_keys_auction_1024x768.png"));
}

// A strain typed alone once the opponents have bid is no call: the wait
// goes on, and the pass typed next is South's one call of the turn.
TEST(MenuKeys, AStrainTypedAloneIsNoCallAndTheWaitGoesOn)
{
    test::TestApp();
    UsePrefs("menu_keys_strain");
    MainWindow win(1024, 768, FindDataFolder());
    QtPlatform& plat = win.Platform();
    plat.SetDialogHook([](const QtPlatform::DialogSeen&) { return 0; });
    QWidget* table = win.centralWidget();
    unsigned seed = 0;
    int stage = 0, southCalls = 0, hooks = 0;
    std::size_t callsBefore = 0;
    std::string fault;
    plat.SetWaitHook([&](WaitKind kind) {
        if (plat.InputWaiting() || ExitProgramF) return;
        if (++hooks > 20000 || seed > 40) {
            fault = "no deal had the opponents bid before South's turn";
            return EndRun();
        }
        if (stage == 0 && (kind != WaitKind::Call || AuctionEndState(AuctionCalls) != 0 || seed == 0)) {
            test::RedealBySouth(test::MakeDeck(++seed));  // New Hand with the next deck
            return;
        }
        if (stage == 2) return EndRun();  // South's pass is in
        if (kind != WaitKind::Call) {
            fault = "the auction ended without South's pass";
            return EndRun();
        }
        if (stage == 0) {
            if (!OpponentsHaveBid()) {
                QTest::keyClick(table, Qt::Key_P);
                return;
            }
            southCalls = CallsBy('S');
            callsBefore = AuctionCalls.size();
            QTest::keyClick(table, Qt::Key_T);
            stage = 1;
            return;
        }
        if (stage == 1) {
            if (CallsBy('S') != southCalls || AuctionCalls.size() != callsBefore) {
                fault = "the strain typed alone ended South's turn with a call";
                return EndRun();
            }
            QTest::keyClick(table, Qt::Key_P);
            stage = 2;
        }
    });
    win.show();
    win.StartGameLoop();
    ASSERT_EQ(fault, "");
    ASSERT_EQ(stage, 2);
    EXPECT_EQ(CallsBy('S'), southCalls + 1);
    ASSERT_GT(AuctionCalls.size(), callsBefore);
    EXPECT_EQ(AuctionCalls[callsBefore].By, 'S');
    EXPECT_EQ(AuctionCalls[callsBefore].Level, 'P');
}

// The same chords while a card is asked for: no card is played and no
// wrong input is counted.
TEST(MenuKeys, ChordsDuringThePlayLeaveTheCardWait)
{
    test::TestApp();
    UsePrefs("menu_keys_play");
    MainWindow win(1024, 768, FindDataFolder());
    QtPlatform& plat = win.Platform();
    plat.SetDialogHook([](const QtPlatform::DialogSeen&) { return 0; });
    QWidget* table = win.centralWidget();
    std::vector<std::string> faults;
    unsigned seed = 0;
    std::size_t next = 0;
    i32 pos = 0, errors = 0;
    bool inPlay = false;
    plat.SetWaitHook([&](WaitKind kind) {
        if (plat.InputWaiting() || ExitProgramF) return;
        if (kind == WaitKind::Call) {
            if (inPlay) {
                faults.push_back("the deal ended during the chords");
                return EndRun();
            }
            if (seed == 0 || seed > 40) {
                if (seed > 40) return EndRun();
                test::RedealBySouth(test::MakeDeck(++seed));
                return;
            }
            if (HumanCallDoneF || QuitAuctionF || QuitDealF) return;
            SetBidSeatS();
            LoadHandBySuit();
            RoundDispatchNS();  // South calls as the Hint command has it
            HumanCallDoneF = true;
            return;
        }
        if (kind == WaitKind::Continue) {
            InputEvent enter;
            enter.Key = vk::Return;
            plat.PushInput(enter);
            return;
        }
        if (!inPlay) {
            inPlay = true;
            pos = TrickPos;
            errors = InputErrCount;
        } else {
            const Chord& c = kViewChords[next - 1];
            if (CurrentTrick[pos].Rank != 0) faults.push_back(std::string("the chord of ") + c.Item + " played a card");
            if (InputErrCount != errors)
                faults.push_back(std::string("the chord of ") + c.Item + " counted as a wrong input");
        }
        if (next == std::size(kViewChords)) return EndRun();
        ChordModifierFirst(table, kViewChords[next++].Key);
    });
    win.show();
    win.StartGameLoop();
    for (const std::string& f : faults) ADD_FAILURE() << f;
    EXPECT_TRUE(inPlay);
    EXPECT_EQ(next, std::size(kViewChords));
}

// Ctrl+Z taken by the menu (Hint makes South's call): the Ctrl let go after
// it leaves nothing armed, so the P typed at South's next turn is a pass,
// not Ctrl+P (which would show partner's hand).
TEST(MenuKeys, AChordTheMenuTakesLeavesNoCtrlArmedForTheNextKey)
{
    test::TestApp();
    UsePrefs("menu_keys_hint_chord");
    MainWindow win(1024, 768, FindDataFolder());
    QtPlatform& plat = win.Platform();
    plat.SetDialogHook([](const QtPlatform::DialogSeen&) { return 0; });
    QWidget* table = win.centralWidget();
    QAction* hint = win.findChild<QAction*>("Hint6");
    ASSERT_NE(hint, nullptr);
    int hintsByMenu = 0;
    QObject::connect(hint, &QAction::triggered, [&] { ++hintsByMenu; });
    unsigned seed = 0;
    int stage = 0, southCalls = 0, hooks = 0;
    std::string fault;
    plat.SetWaitHook([&](WaitKind kind) {
        if (plat.InputWaiting() || ExitProgramF) return;
        if (++hooks > 20000 || seed > 40) {
            fault = "no deal gave South a second turn";
            return EndRun();
        }
        if (stage == 2) return EndRun();
        if (kind == WaitKind::Call && (HumanCallDoneF || QuitAuctionF || QuitDealF)) return;  // the turn is ending
        if (stage == 0 || kind != WaitKind::Call) {
            // The next deck, South dealing: the chord at South's first turn.
            test::RedealBySouth(test::MakeDeck(++seed));
            stage = 1;
            return;
        }
        {
            if (CallsBy('S') == 0) {
                // Pressed as a user presses it: Ctrl, Z, Z let go, Ctrl let go.
                QTest::keyPress(table, Qt::Key_Control, Qt::ControlModifier);
                QTest::keyPress(table, Qt::Key_Z, Qt::ControlModifier);
                QTest::keyRelease(table, Qt::Key_Z, Qt::ControlModifier);
                QTest::keyRelease(table, Qt::Key_Control, Qt::NoModifier);
                return;
            }
            southCalls = CallsBy('S');
            QTest::keyClick(table, Qt::Key_P);
            stage = 2;
        }
    });
    win.show();
    win.StartGameLoop();
    ASSERT_EQ(fault, "");
    ASSERT_EQ(stage, 2);
    EXPECT_GE(hintsByMenu, 1) << "the menu did not take Ctrl+Z";
    EXPECT_FALSE(HandsShown) << "P after Ctrl+Z showed partner's hand";
    EXPECT_EQ(CallsBy('S'), southCalls + 1) << "P after Ctrl+Z made no pass";
    ASSERT_FALSE(AuctionCalls.empty());
    bool southPassedLast = false;
    for (const RecordedCall& c : AuctionCalls)
        if (c.By == 'S') southPassedLast = c.Level == 'P';
    EXPECT_TRUE(southPassedLast);
}
