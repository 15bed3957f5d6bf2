// The alert box offscreen through the real window in the three layouts
// (PNGs in build/screenshots): its two names, the '?' button and the
// explanation window it opens, and OK lowering the flags.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QImage>
#include <QLabel>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bidding/dispatch/round_dispatch.h"
#include "core/alert_flags.h"
#include "core/evaluation.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/flow_flags.h"
#include "flow/bid_alerts.h"
#include "flow/resets.h"
#include "platform/qt/qt_platform.h"
#include "shell/qt/main_window.h"
#include "tests/support/decks.h"
#include "tests/support/qt_app.h"
#include "tests/support/desktop_run.h"
#include "ui/user_call_state.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Save(const QImage& img, const std::string& name)
{
    ASSERT_FALSE(img.isNull()) << name;
    ASSERT_TRUE(img.save(QString::fromStdString(ScreenshotDir() + "/" + name + ".png"))) << name;
}

QString LabelText(QDialog& d, const char* id)
{
    auto* l = d.findChild<QLabel*>(id);
    return l ? l->text() : QStringLiteral("<none>");
}

struct Seen {
    QString Label2, Label3;
    bool InfoShown = false;
    bool InfoFrameless = false, InfoDone = false;  // the note window: no frame, a Done button
    QSize BoxSize;
};

Seen ShowBoxIn(int w, int h)
{
    test::TestApp();
    qputenv("KESTRIX_PREFS", QByteArray::fromStdString(ScreenshotDir() + "/alert_box.ini"));
    std::filesystem::remove(ScreenshotDir() + "/alert_box.ini");
    Prefs = TPrefsRec{};
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    MainWindow win(w, h, TestDataFolder());
    QtPlatform& plat = win.Platform();
    plat.SetSleepCap(0);
    Seen seen;
    plat.SetModalHook([&](QDialog& d) {
        const std::string id = d.objectName().toStdString();
        QCoreApplication::processEvents();
        if (id == "BdgAlerts") {
            seen.Label2 = LabelText(d, "BdgAlertLabel2");
            seen.Label3 = LabelText(d, "BdgAlertLabel3");
            seen.BoxSize = d.size();
            Save(d.grab().toImage(), "alert_box_" + size);
            auto* more = d.findChild<QAbstractButton*>("MoreButton2");
            if (more && more->isVisible()) more->click();
            if (auto* ok = d.findChild<QAbstractButton*>("OKButton1")) ok->click();
        } else if (id == "AlertInfo") {
            seen.InfoShown = true;
            seen.InfoFrameless = d.windowFlags() & Qt::FramelessWindowHint;
            seen.InfoDone = d.findChild<QAbstractButton*>("DoneButton1") != nullptr;
            Save(d.grab().toImage(), "alert_info_" + size);
        }
    });
    ClearAlertFlags();
    BidSeat = 3;
    BidLetter = 'S';
    WeakTwoAlert = true;
    JumpBidAlert = true;
    ReverseBidAlert = true;  // third in the box's order: not named
    ShowBidAlertsForm();
    return seen;
}

} // namespace

TEST(AlertBoxQt, TheBoxInTheThreeLayouts)
{
    QSize smallBox;
    for (auto [w, h] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1600, 1200}}) {
        const Seen s = ShowBoxIn(w, h);
        EXPECT_EQ(s.Label2, QStringLiteral("     Jump Bid")) << w;
        EXPECT_EQ(s.Label3, QStringLiteral("Weak Two Opening")) << w;
        EXPECT_TRUE(s.InfoShown) << w;
        EXPECT_TRUE(s.InfoFrameless) << w;  // no window boxes on the explanation
        EXPECT_TRUE(s.InfoDone) << w;
        EXPECT_FALSE(WeakTwoAlert);  // OK lowered the flags
        EXPECT_FALSE(ReverseBidAlert);
        if (w == 800) smallBox = s.BoxSize;
        else EXPECT_GT(s.BoxSize.height(), smallBox.height()) << w;  // the box grows with the screen
    }
}

// In the window, West dealing: the alerts of the calls made before South's
// turn (a weak two, a two-over-one) show as that turn begins, not after
// South has called. At no turn of South's is an alert left due unshown.
TEST(AlertBoxQt, TheOtherPlayersAlertsShowWhenSouthIsToCall)
{
    test::TestApp();
    const std::string prefs = ScreenshotDir() + "/alert_box_turn.ini";
    {
        std::ofstream f(prefs);
        f << "[prefs]\nWarningF=0\nAnimationF=0\n";
    }
    qputenv("KESTRIX_PREFS", QByteArray::fromStdString(prefs));
    Prefs = TPrefsRec{};
    ExitProgramF = QuitAuctionF = QuitDealF = false;
    MainWindow win(1024, 768, TestDataFolder());
    QtPlatform& plat = win.Platform();
    plat.SetSleepCap(0);
    plat.SetDialogHook([](const QtPlatform::DialogSeen&) { return 0; });
    int boxes = 0, boxesAtTurnStart = 0;
    plat.SetModalHook([&](QDialog& d) {
        if (d.objectName() == QStringLiteral("BdgAlerts")) {
            ++boxes;
            if (auto* ok = d.findChild<QAbstractButton*>("OKButton1")) ok->click();
        }
    });
    unsigned seed = 0;
    int hooks = 0;
    std::string fault, shownAtTurn;
    plat.SetWaitHook([&](WaitKind kind) {
        if (plat.InputWaiting() || ExitProgramF) return;
        if (kind == WaitKind::Call && (HumanCallDoneF || QuitAuctionF || QuitDealF)) return;
        if (++hooks > 20000 || seed > 60 || !fault.empty() || !shownAtTurn.empty()) {
            ExitProgramF = QuitAuctionF = QuitDealF = true;
            return;
        }
        if (seed == 0 || kind != WaitKind::Call) {
            // The next deck, West dealing (the redeal steps back one seat).
            test::RedealBySouth(test::MakeDeck(++seed));
            Auction.Dealer = 1;
            boxesAtTurnStart = boxes;
            return;
        }
        // South's turn begins: what the others' calls raised has been shown.
        const std::vector<std::string> due = DueBidAlerts();
        if (!due.empty()) fault = "at South's turn \"" + due.front() + "\" is due and was not shown (deck " +
                                  std::to_string(seed) + ")";
        else if (boxes > boxesAtTurnStart) shownAtTurn = "deck " + std::to_string(seed);
        SetBidSeatS();
        LoadHandBySuit();
        RoundDispatchNS();  // South calls as the Hint command has it
        HumanCallDoneF = true;
        boxesAtTurnStart = boxes;
    });
    win.show();
    win.StartGameLoop();
    EXPECT_EQ(fault, "");
    EXPECT_NE(shownAtTurn, "") << "no deal had an alert before South's turn";
}
