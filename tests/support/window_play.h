// Test fixture for the Qt window: a deal the headless driver plays with a
// chosen declarer, and that deal played in the window with the user's turns
// handed to the test. Header only: the test support library has no Qt.
#pragma once

#include <QImage>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "bidding/dispatch/round_dispatch.h"
#include "core/evaluation.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/auto_driver.h"
#include "flow/flow_flags.h"
#include "platform/headless/headless_platform.h"
#include "platform/qt/qt_platform.h"
#include "shell/qt/main_window.h"
#include "tests/support/decks.h"
#include "ui/play_markers.h"
#include "ui/user_call_state.h"
#include "tests/support/build_paths.h"

namespace kestrix::test {

inline std::string OutDir()
{
    auto dir = std::filesystem::path(BuildDir()) / "screenshots";
    std::filesystem::create_directories(dir);
    return dir.string();
}

inline void EndRun() { ExitProgramF = QuitAuctionF = QuitDealF = true; }

// A preferences file of the test's own with no warning beeps or animation.
inline void UseQuietPrefs(const std::string& name)
{
    auto p = std::filesystem::path(OutDir()) / (name + ".ini");
    std::ofstream f(p);
    f << "[prefs]\nWarningF=0\nAnimationF=0\n";
    f.close();
    qputenv("KESTRIX_PREFS", QByteArray::fromStdString(p.string()));
    ExitProgramF = QuitAuctionF = QuitDealF = false;
}

// A deck the headless driver, South dealing and the user's cards by the
// Hint routines, plays to the end with one of `declarers`, and that deal.
inline bool DriverDeal(std::initializer_list<i32> declarers, std::vector<TCardRec>& deck, DealRecord& rec)
{
    for (unsigned seed = 1; seed < 400; ++seed) {
        UseHeadlessPlatform(1, 1024, 768);
        PrepareAutoRun(AutoOptions{});
        Prefs.WarningF = 0;
        Prefs.AnimationF = 0;
        deck = MakeDeck(seed);
        LoadDeck(deck);
        SameDealerF = true;  // deal this deck as it stands
        rec = RunOneDeal(1);
        for (i32 d : declarers)
            if (rec.Play.size() == 52 && rec.DeclarerSeat == d) return true;
    }
    return false;
}

inline int TricksDone()
{
    int n = 0;
    for (i32 t = 1; t <= 13; ++t)
        if (AllTricks.Winner[t] != 0) ++n;
    return n;
}

// One deal played in the window, as the result window found it.
struct WindowDeal {
    std::vector<std::string> Faults;
    std::vector<QtPlatform::DialogSeen> Dialogs;
    bool ResultShown = false;
    bool Ultimatum = false;
    // North-South's tricks and the claim mark as the result window found them.
    i32 TricksNS = -1;
    bool Claimed = false;
    // Answers the windows of our deal when set (else the first button).
    std::function<int(const QtPlatform::DialogSeen&)> Answer;
};

// Plays `deck` in the window: the window's first deal is left with New
// Hand, South's calls are the Hint routines', the pauses are answered with
// Enter (after `pause`, when given, has looked at them) and every card wait
// goes to `cardTurn`. Ends once the result window has shown.
inline void PlayInWindow(MainWindow& win, const std::vector<TCardRec>& deck, WindowDeal& run,
                         const std::function<void(WaitKind)>& cardTurn,
                         const std::function<void()>& pause = nullptr)
{
    QtPlatform& plat = win.Platform();
    int phase = 0, hooks = 0;
    plat.SetDialogHook([&](const QtPlatform::DialogSeen& d) {
        run.Dialogs.push_back(d);
        if (d.Kind == "ultimatum") run.Ultimatum = true;
        if (d.Id == "HandResult" && phase == 1 && !run.ResultShown) {
            run.ResultShown = true;
            run.TricksNS = PlayCounts.TricksNS;
            run.Claimed = ClaimedF;
        }
        return phase == 1 && run.Answer ? run.Answer(d) : 0;
    });
    plat.SetWaitHook([&](WaitKind kind) {
        if (plat.InputWaiting() || ExitProgramF) return;
        if (++hooks > 20000) {
            run.Faults.push_back("the deal never ended");
            return EndRun();
        }
        if (run.ResultShown || run.Ultimatum || !run.Faults.empty()) return EndRun();
        if (phase == 0) {
            if (kind != WaitKind::Call) return;
            RedealBySouth(deck);
            phase = 1;
            return;
        }
        if (kind == WaitKind::Call) {
            if (HumanCallDoneF || QuitAuctionF || QuitDealF) return;
            SetBidSeatS();
            LoadHandBySuit();
            RoundDispatchNS();
            HumanCallDoneF = true;
            return;
        }
        if (kind == WaitKind::Continue) {
            if (pause) pause();
            InputEvent enter;
            enter.Key = vk::Return;
            plat.PushInput(enter);
            return;
        }
        cardTurn(kind);
    });
    win.show();
    win.StartGameLoop();
}

} // namespace kestrix::test
