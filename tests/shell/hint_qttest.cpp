// The Hint menu item in the window, offscreen: a whole deal whose every
// call and card of the user is made by triggering the item. Each trigger
// makes one call for South or plays one card, the item is enabled for the
// user's turns and disabled after the hint, and the deal comes out as the
// headless driver plays it (its user's turns run the same routines).
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/deal_flags.h"
#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/auto_driver.h"
#include "flow/flow_flags.h"
#include "platform/headless/headless_platform.h"
#include "platform/qt/qt_platform.h"
#include "core/prefs.h"
#include "shell/qt/main_window.h"
#include "tests/support/decks.h"
#include "tests/support/play_checks.h"
#include "tests/support/qt_app.h"
#include "tests/support/desktop_run.h"
#include "core/auction_record.h"

using namespace kestrix;
using namespace kestrix::test;
using kestrix::test::LoadDeck;
using kestrix::test::MakeDeck;

namespace {

// A deck the headless driver, South dealing, plays to the end with South
// declaring, and that deal.
bool DriverDeal(std::vector<TCardRec>& deck, DealRecord& rec)
{
    for (unsigned seed = 1; seed < 400; ++seed) {
        UseHeadlessPlatform(1, 1024, 768);
        PrepareAutoRun(AutoOptions{});
        Prefs.WarningF = 0;
        Prefs.AnimationF = 0;
        deck = MakeDeck(seed);
        LoadDeck(deck);
        SameDealerF = true;  // deal this deck as it stands
        // A deal in which every call of South's is one the rules make, so
        // that each hint for South makes one call.
        bool southAlwaysCalled = true;
        auto& hp = dynamic_cast<HeadlessPlatform&>(Plat());
        hp.SetWaitHook([&southAlwaysCalled](WaitKind kind) {
            if (kind == WaitKind::Call && !HumanCallDoneF) {
                const i32 before = RecordedCallCount();
                if (MakeSouthHintCall() && RecordedCallCount() != before + 1) southAlwaysCalled = false;
                return;
            }
            AutoWaitHook(kind);
        });
        rec = RunOneDeal(1);
        if (rec.Play.size() == 52 && rec.DeclarerSeat == 3 && southAlwaysCalled) return true;
    }
    return false;
}

int SouthCalls()
{
    int n = 0;
    for (const RecordedCall& c : AuctionCalls)
        if (c.By == 'S') ++n;
    return n;
}

struct HintRun {
    int Phase = 0;  // 0 the window's own first deal, 1 our deal, 2 its result shown
    int Hooks = 0, CallHints = 0, CardHints = 0, TopHints = 0;
    std::vector<std::string> Faults;
    QImage AfterCardHint;
    // The deal as the result window finds it.
    std::vector<RecordedCall> Calls;
    std::string PlayFault;
    kestrix::test::PlayedDealFacts Facts;
};

// The cards of the deal played in the window, in order, against the driver's.
void ExpectSamePlay(const kestrix::test::PlayedDealFacts& facts, const DealRecord& driver)
{
    ASSERT_EQ(facts.Cards.size(), driver.Play.size());
    for (std::size_t k = 0; k < facts.Cards.size(); ++k) {
        EXPECT_EQ(facts.Cards[k].Rank, driver.Play[k].Rank) << "card " << k;
        EXPECT_EQ(facts.Cards[k].Suit, driver.Play[k].Suit) << "card " << k;
    }
}

// A preferences file of the test's own with no warning beeps or animation.
void UseQuietPrefs(const std::string& name)
{
    auto prefs = std::filesystem::path(ScreenshotDir()) / name;
    {
        std::ofstream f(prefs);
        f << "[prefs]\nWarningF=0\nAnimationF=0\n";
    }
    qputenv("KESTRIX_PREFS", QByteArray::fromStdString(prefs.string()));
    ExitProgramF = QuitAuctionF = QuitDealF = false;
}

// Runs the window's first deal into New Hand with `deck` dealt by South,
// answers the continue waits, keeps the deal as the result window finds it,
// and hands every turn of the user to `userTurn`.
void InstallRunHooks(QtPlatform& plat, HintRun& run, const std::vector<TCardRec>& deck,
                     std::function<void(WaitKind)> userTurn)
{
    plat.SetDialogHook([&run](const QtPlatform::DialogSeen& d) {
        if (d.Id == "HandResult" && run.Phase == 1) {
            run.Phase = 2;
            run.Calls = AuctionCalls;
            run.PlayFault = kestrix::test::CheckPlayedDeal(run.Facts);
        }
        return 0;
    });
    plat.SetWaitHook([&plat, &run, &deck, userTurn](WaitKind kind) {
        if (plat.InputWaiting() || ExitProgramF) return;
        if (++run.Hooks > 20000 || run.Phase == 2) {
            if (run.Phase != 2) run.Faults.push_back("the deal never ended");
            EndRun();
            return;
        }
        if (run.Phase == 0) {
            // New Hand, then our deck dealt again by South.
            if (kind != WaitKind::Call) return;
            kestrix::test::RedealBySouth(deck);
            run.Phase = 1;
            return;
        }
        if (kind == WaitKind::Continue) {
            InputEvent enter;
            enter.Key = vk::Return;
            plat.PushInput(enter);
            return;
        }
        if (kind == WaitKind::Call && HumanCallDoneF) return;
        userTurn(kind);
    });
}

} // namespace

TEST(HintQt, TheMenuItemMakesTheUsersCallsAndPlaysTheUsersCards)
{
    std::vector<TCardRec> deck;
    DealRecord driver;
    ASSERT_TRUE(DriverDeal(deck, driver)) << "no deck gives South the contract";

    test::TestApp();
    UseQuietPrefs("hint.ini");
    MainWindow win(1024, 768, FindDataFolder());
    QtPlatform& plat = win.Platform();
    QAction* hint = win.findChild<QAction*>("Hint6");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));

    HintRun run;
    InstallRunHooks(plat, run, deck, [&](WaitKind kind) {
        if (!hint->isEnabled()) {
            run.Faults.push_back("the Hint item is disabled on the user's turn");
            EndRun();
            return;
        }
        if (kind == WaitKind::Call) {
            const int before = SouthCalls();
            hint->trigger();
            ++run.CallHints;
            if (SouthCalls() != before + 1) run.Faults.push_back("a hint made no single call for South");
        } else {
            const i32 seat = BidSeat, pos = TrickPos, mode = TurnMode;
            hint->trigger();
            ++run.CardHints;
            if (mode == 1) ++run.TopHints;
            if (CurrentTrick[pos].Rank == 0 || CurrentTrick[pos].Seat != seat)
                run.Faults.push_back("a hint played no card for the seat to play");
            if (run.AfterCardHint.isNull() && mode == 1 && AllTricks.Winner[5] != 0)
                run.AfterCardHint = plat.Surface().Image().copy();
        }
        if (hint->isEnabled()) run.Faults.push_back("the Hint item stays enabled after the hint");
    });
    win.show();
    win.StartGameLoop();

    for (const std::string& f : run.Faults) ADD_FAILURE() << f;
    ASSERT_EQ(run.Phase, 2) << "the result window never appeared";
    EXPECT_GT(run.CallHints, 0);
    EXPECT_GT(run.CardHints, 6);
    EXPECT_GT(run.TopHints, 0);
    EXPECT_EQ(run.Calls, driver.Calls);
    EXPECT_EQ(run.PlayFault, "");
    ExpectSamePlay(run.Facts, driver);
    ASSERT_FALSE(run.AfterCardHint.isNull());
    run.AfterCardHint.save(QString::fromStdString(ScreenshotDir() + "/hint_card_1024x768.png"));
}

// Undo Last Trick/Card from the menu in the middle of the play: the last
// finished trick goes back, and hinting on plays the same deal to its end.
TEST(HintQt, UndoFromTheMenuTakesBackATrickAndThePlayGoesOn)
{
    std::vector<TCardRec> deck;
    DealRecord driver;
    ASSERT_TRUE(DriverDeal(deck, driver)) << "no deck gives South the contract";

    test::TestApp();
    UseQuietPrefs("undo.ini");
    MainWindow win(1024, 768, FindDataFolder());
    QtPlatform& plat = win.Platform();
    QAction* hint = win.findChild<QAction*>("Hint6");
    QAction* undo = win.findChild<QAction*>("UndoLast1");
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(undo, nullptr);

    HintRun run;
    int tricksBefore = -1, tricksAfter = -1;
    auto finished = [] {
        int n = 0;
        for (int k = 1; k <= 13; ++k)
            if (AllTricks.Winner[k] != 0) ++n;
        return n;
    };
    InstallRunHooks(plat, run, deck, [&](WaitKind kind) {
        if (kind == WaitKind::Card && tricksBefore < 0 && finished() >= 3 && TrickPos == 1) {
            tricksBefore = finished();
            undo->trigger();
            tricksAfter = finished();
            return;
        }
        if (hint->isEnabled()) hint->trigger();
    });
    win.show();
    win.StartGameLoop();

    for (const std::string& f : run.Faults) ADD_FAILURE() << f;
    ASSERT_EQ(run.Phase, 2) << "the result window never appeared";
    ASSERT_GE(tricksBefore, 3);
    EXPECT_EQ(tricksAfter, tricksBefore - 1);
    EXPECT_EQ(run.PlayFault, "");
    // Played again by the same rules from the same state, the deal ends as
    // the driver played it.
    ExpectSamePlay(run.Facts, driver);
}
