// The windows of the main menu offscreen, through the real window and its
// menu items: the hand views over the table, the Review Tricks and
// Previous Board windows, every dialog in the three layouts (PNGs in
// build/screenshots); a deal saved, the program started again and the deal
// replayed; the current hand and the trick review printed to PDF files; a
// convention card changed for either side and read back after a restart;
// the player level kept by the Level window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "core/auction_record.h"
#include "core/deal_flags.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/score_sheet.h"
#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/auto_driver.h"
#include "flow/deck.h"
#include "flow/flow_flags.h"
#include "platform/qt/qt_platform.h"
#include "platform/tool_windows.h"
#include "shell/convention_card.h"
#include "shell/qt/main_window.h"
#include "shell/saved_deals.h"
#include "tests/support/pdf_text.h"
#include "tests/support/qt_app.h"
#include "tests/support/desktop_run.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::string UseFreshPrefs(const std::string& name, const std::string& contents = "[prefs]\nAnimationF=0\n")
{
    auto p = std::filesystem::path(ScreenshotDir()) / (name + ".ini");
    std::filesystem::remove(p);
    if (!contents.empty()) {
        std::ofstream f(p);
        f << contents;
    }
    qputenv("KESTRIX_PREFS", QByteArray::fromStdString(p.string()));
    return p.string();
}

void StartAfresh()
{
    test::TestApp();
    Prefs = TPrefsRec{};
    ExitProgramF = false;
    QuitAuctionF = QuitDealF = false;
    ReplayBoardF = LastWasReplayF = false;
    EditEnemyCardF = false;
}

void Save(const QImage& img, const std::string& name)
{
    ASSERT_FALSE(img.isNull()) << name;
    ASSERT_TRUE(img.save(QString::fromStdString(ScreenshotDir() + "/" + name + ".png"))) << name;
}

unsigned Pixel(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

bool Trigger(MainWindow& win, const char* item)
{
    QAction* a = win.findChild<QAction*>(item);
    if (!a || !a->isEnabled()) return false;
    a->trigger();
    return true;
}

// A click on the table, as the window system delivers it.
void ClickTable(MainWindow& win, int x, int y)
{
    QWidget* table = win.centralWidget();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), QPointF(x, y), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(table, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x, y), QPointF(x, y), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(table, &release);
}

void Click(QDialog& d, const char* id)
{
    auto* b = d.findChild<QAbstractButton*>(id);
    ASSERT_NE(b, nullptr) << id;
    b->click();
}

void Type(QDialog& d, const char* id, const std::string& text)
{
    auto* e = d.findChild<QLineEdit*>(id);
    ASSERT_NE(e, nullptr) << id;
    e->setFocus();
    e->selectAll();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(e, &del);
    for (char c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
        QApplication::sendEvent(e, &press);
    }
}

// The user's turns as the Hint command takes them; the pauses go on with
// Enter. `act` runs at each wait first and answers true once it has done
// what the test wants (the run then goes on or ends as it decides).
void DriveWith(QtPlatform& plat, std::function<bool(WaitKind)> act)
{
    plat.SetWaitHook([&plat, act](WaitKind kind) {
        if (ExitProgramF || plat.InputWaiting()) return;
        if (act(kind)) return;
        if (kind == WaitKind::Continue) {
            InputEvent enter;
            enter.Key = vk::Return;
            plat.PushInput(enter);
            return;
        }
        AutoWaitHook(kind);
    });
}

// Every modal window: its picture saved, then the pages behind MORE, then
// closed. `size` names the layout in the file names.
void GrabEveryModal(QtPlatform& plat, const std::string& size, std::set<std::string>& seen)
{
    plat.SetModalHook([size, &seen](QDialog& d) {
        const std::string id = d.objectName().toStdString();
        seen.insert(id);
        QCoreApplication::processEvents();
        Save(d.grab().toImage(), "window_" + id + (EditEnemyCardF ? "_enemy_" : "_") + size);
        if (id == "Convention1b") Click(d, "Convent1MoreButton1");
        if (id == "Convent2") Click(d, "Conv2MoreButton2");
        if (id == "ConvAlt") Click(d, "ConvAltMoreButton");
        d.close();
    });
}

void ShowEveryWindow(int w, int h)
{
    StartAfresh();
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    UseFreshPrefs("windows_" + size);
    MainWindow win(w, h, TestDataFolder());
    QtPlatform& plat = win.Platform();
    plat.SetSleepCap(0);
    plat.SetDialogHook([](const QtPlatform::DialogSeen&) { return 0; });
    std::set<std::string> seen;
    GrabEveryModal(plat, size, seen);
    int phase = 0, hooks = 0;
    QImage opponents, partner, currentEW, review, previous;
    DriveWith(plat, [&](WaitKind kind) {
        if (++hooks > 40000) {
            ADD_FAILURE() << "the run never reached phase " << phase;
            EndRun();
            return true;
        }
        if (phase == 0 && kind == WaitKind::Call) {
            phase = 1;
            EXPECT_TRUE(Trigger(win, "OpponentsHands3"));
            opponents = plat.Surface().Image().copy();
            ClickTable(win, 600, 300);
            EXPECT_TRUE(Trigger(win, "PartnersHand3"));
            partner = plat.Surface().Image().copy();
            ClickTable(win, 600, 300);
            for (const char* item : {"Conventions7", "EnemyConventions1", "ConventionAlerts7", "Level5", "SaveHand1",
                                     "ReplaySavedHand3", "CummulativeScore6", "ConventionCardExample1",
                                     "RulesStuff1"})
                EXPECT_TRUE(Trigger(win, item)) << item;
            // A new hand: this deal becomes the previous board.
            EXPECT_TRUE(Trigger(win, "NewGame3"));
            return true;
        }
        if (phase == 1 && kind == WaitKind::Call && !PrevAuctionCalls.empty()) {
            phase = 2;
            EXPECT_TRUE(Trigger(win, "ReviewPreviousBoard1"));
            QCoreApplication::processEvents();
            if (QWidget* pb = plat.ToolWindow("ReviewScrForm")) previous = pb->grab().toImage();
            return false;
        }
        if (phase == 2 && kind == WaitKind::Card && AllTricks.Winner[3] != 0 && CardsPlayedByCurSeat() >= 3) {
            phase = 3;
            EXPECT_TRUE(Trigger(win, "revTk"));
            QCoreApplication::processEvents();
            if (QWidget* tr = plat.ToolWindow("TkReviewForm")) review = tr->grab().toImage();
            Trigger(win, "CurrentEWHand3");
            currentEW = plat.Surface().Image().copy();
            ClickTable(win, 600, 300);
            EXPECT_TRUE(Trigger(win, "LeadCd"));
            EndRun();
            return true;
        }
        return false;
    });
    win.show();
    win.StartGameLoop();
    ASSERT_EQ(phase, 3);

    Save(opponents, "hand_view_opponents_" + size);
    Save(partner, "hand_view_partner_" + size);
    Save(currentEW, "current_hand_ew_" + size);
    Save(review, "trick_review_" + size);
    Save(previous, "previous_board_" + size);
    // The yellow panel over the table.
    EXPECT_EQ(Pixel(opponents, 12, 7), 0xFFFF00u);
    EXPECT_EQ(Pixel(currentEW, 12, 7), 0xFFFF00u);
    // The windows' own colour (a light apricot) round their pictures.
    EXPECT_EQ(Pixel(review, review.width() - 6, review.height() - 6), 0xFED19Fu);
    EXPECT_EQ(Pixel(previous, previous.width() - 6, 20), 0xFED19Fu);
    for (const char* id : {"Convention1b", "Convent2", "Convention3", "ConvAlt", "ConventionAlert2", "LevelForm1",
                           "SaveAHd", "SavedHd", "PostWins", "ConvCdForm", "RulesAndStuffForm", "LeadCd"})
        EXPECT_TRUE(seen.count(id)) << id << " was not shown";
}

} // namespace

TEST(WindowsQt, EveryWindowInTheSmallLayout) { ShowEveryWindow(800, 600); }
TEST(WindowsQt, EveryWindowInTheMediumLayout) { ShowEveryWindow(1024, 768); }
TEST(WindowsQt, EveryWindowInTheLargeLayout) { ShowEveryWindow(1280, 1024); }

TEST(WindowsQt, DealSavedIsReplayedAfterTheProgramStartsAgain)
{
    StartAfresh();
    const std::string prefs = UseFreshPrefs("save_replay");
    HandTable saved;
    i32 dealer = 0;
    bool vulNS = false, vulEW = false;
    {
        MainWindow win(1024, 768, TestDataFolder());
        QtPlatform& plat = win.Platform();
        plat.SetSleepCap(0);
        plat.SetDialogHook([](const QtPlatform::DialogSeen&) { return 0; });
        plat.SetModalHook([](QDialog& d) {
            ASSERT_EQ(d.objectName(), QStringLiteral("SaveAHd"));
            Click(d, "SvdHdRadioButton4");
            Type(d, "SvdHdEdit4", "Qt deal");
            Click(d, "OKButton");
        });
        bool done = false;
        DriveWith(plat, [&](WaitKind kind) {
            if (done || kind != WaitKind::Call) return false;
            done = true;
            // East-West vulnerable with part scores of 40 and 70 in the first game.
            Auction.VulEW = true;
            SlotPoints(1, 1) = 40;
            SlotPoints(4, 1) = 70;
            saved = DealtHands;
            dealer = Auction.Dealer;
            vulNS = Auction.VulNS;
            vulEW = Auction.VulEW;
            EXPECT_TRUE(Trigger(win, "SaveHand1"));
            EndRun();
            return true;
        });
        win.show();
        win.StartGameLoop();
        ASSERT_TRUE(done);
    }
    // Nothing of the run is left but the file.
    Deck = {};
    DealtHands = {};
    Auction = TAuctionRec{};
    for (auto& row : BelowLine) row.fill(0);
    SavedDeals = TSavedDealsRec{};
    SavedSlotCards = {};
    StartAfresh();
    MainWindow win(1024, 768, TestDataFolder());
    QtPlatform& plat = win.Platform();
    plat.SetSleepCap(0);
    plat.SetDialogHook([](const QtPlatform::DialogSeen&) { return 0; });
    std::string caption;
    plat.SetModalHook([&](QDialog& d) {
        ASSERT_EQ(d.objectName(), QStringLiteral("SavedHd"));
        Save(d.grab().toImage(), "saved_hands_after_restart");
        if (auto* b = d.findChild<QRadioButton*>("SvdHdRadioButton4")) caption = b->text().toStdString();
        Click(d, "SvdHdRadioButton4");
        Click(d, "OKButton");
    });
    int phase = 0;
    DriveWith(plat, [&](WaitKind kind) {
        if (kind != WaitKind::Call) return false;
        if (phase == 0) {
            phase = 1;
            EXPECT_TRUE(Trigger(win, "ReplaySavedHand3"));
            return true;
        }
        if (phase == 1) {
            phase = 2;
            EXPECT_TRUE(ReplayBoardF);
            EXPECT_EQ(Auction.Dealer, dealer);
            EXPECT_EQ(Auction.VulNS, vulNS);
            EXPECT_EQ(Auction.VulEW, vulEW);
            EXPECT_EQ(BelowLine[1][kRowTotal], 40);
            EXPECT_EQ(BelowLine[4][kRowTotal], 70);
            for (i32 s = 1; s <= 4; ++s)
                for (i32 k = 1; k <= 13; ++k) {
                    EXPECT_EQ(DealtHands[s][k].Rank, saved[s][k].Rank);
                    EXPECT_EQ(DealtHands[s][k].Suit, saved[s][k].Suit);
                }
            Save(win.Platform().Surface().Image(), "replayed_saved_deal");
            EndRun();
            return true;
        }
        return false;
    });
    win.show();
    win.StartGameLoop();
    EXPECT_EQ(phase, 2);
    EXPECT_EQ(caption, "Qt deal");
}

TEST(WindowsQt, CurrentHandAndTrickReviewPrintToPdf)
{
    StartAfresh();
    UseFreshPrefs("print");
    MainWindow win(1024, 768, TestDataFolder());
    QtPlatform& plat = win.Platform();
    plat.SetSleepCap(0);
    plat.SetDialogHook([](const QtPlatform::DialogSeen&) { return 0; });
    const std::string hand = ScreenshotDir() + "/print_current_hand.pdf", tricks = ScreenshotDir() + "/print_trick_review.pdf";
    std::filesystem::remove(hand);
    std::filesystem::remove(tricks);
    HandTable dealt;
    i32 dealer = 0;
    int complete = 0;
    bool printed = false;
    DriveWith(plat, [&](WaitKind kind) {
        if (printed || kind != WaitKind::Card || AllTricks.Winner[3] == 0) return false;
        printed = true;
        dealt = DealtHands;
        dealer = Auction.Dealer;
        for (i32 t = 1; t <= 13 && AllTricks.Tricks[t][4].Rank != 0; ++t) ++complete;
        plat.SetPrintFile(QString::fromStdString(hand));
        EXPECT_TRUE(Trigger(win, "PrtHd"));
        plat.SetPrintFile(QString::fromStdString(tricks));
        EXPECT_TRUE(Trigger(win, "TkPrt"));
        EndRun();
        return true;
    });
    win.show();
    win.StartGameLoop();
    ASSERT_TRUE(printed);

    const test::PdfFacts h = test::ReadPdf(hand);
    ASSERT_TRUE(h.Read);
    EXPECT_EQ(h.Pages, 1);
    EXPECT_EQ(h.Title, "Kestrix Current Hand");
    static const char* const names[5] = {"", "North", "East", "South", "West"};
    EXPECT_NE(h.Text.find(std::string("Dealer: ") + names[dealer]), std::string::npos) << h.Text;
    EXPECT_NE(h.Text.find("Vulnerable: "), std::string::npos);
    // North's spades line: the card font's spade sign, then North's spades.
    std::string spades = "z ";
    static const char ranks[14] = {' ', '2', '3', '4', '5', '6', '7', '8', '9', ']', 'J', 'Q', 'K', 'A'};
    for (i32 k = 1; k <= 13; ++k)
        if (dealt[kNorth][k].Suit == kSpades) spades += ranks[dealt[kNorth][k].Rank];
    EXPECT_NE(h.Text.find(spades), std::string::npos) << spades << "\n" << h.Text;
    bool cardFont = false;
    for (const std::string& f : h.Fonts)
        if (f.find("QeltorF") != std::string::npos) cardFont = true;
    EXPECT_TRUE(cardFont);

    const test::PdfFacts t = test::ReadPdf(tricks);
    ASSERT_TRUE(t.Read);
    EXPECT_EQ(t.Title, "Kestrix Trick Review");
    // The heading, then one line per complete trick.
    std::string bare;
    for (char c : t.Text)
        if (c != ' ') bare += c;
    EXPECT_EQ(bare.rfind("SWNE\n", 0), 0u) << t.Text;
    int lines = 0;
    for (char c : t.Text)
        if (c == '\n') ++lines;
    EXPECT_GE(lines, complete + 1);
    // The first trick's South card as rank and suit characters.
    const TCardRec* south = nullptr;
    for (i32 k = 1; k <= 4; ++k)
        if (AllTricks.Tricks[1][k].Seat == kSouth) south = &AllTricks.Tricks[1][k];
    ASSERT_NE(south, nullptr);
    static const char suits[5] = {' ', 'z', 'X', 'v', '/'};
    EXPECT_NE(t.Text.find(std::string(1, ranks[south->Rank]) + suits[south->Suit]), std::string::npos) << t.Text;
}

TEST(WindowsQt, ConventionCardsOfBothSidesAreReadBackAfterARestart)
{
    StartAfresh();
    const std::string prefs = UseFreshPrefs("conventions");
    {
        MainWindow win(1024, 768, TestDataFolder());
        QtPlatform& plat = win.Platform();
        plat.SetSleepCap(0);
        plat.SetDialogHook([](const QtPlatform::DialogSeen&) { return 0; });
        int page = 0;
        plat.SetModalHook([&](QDialog& d) {
            if (d.objectName() != QStringLiteral("Convention1b")) return;
            ++page;
            if (page == 1) {
                Click(d, "GerberRadioButton1");  // own card: Gerber needs splinters off first
                Click(d, "Convent1DruryCheckBox2");
                Click(d, "ConventP416RadioButton1");
            } else {
                Click(d, "ConvtP2WkJpOvcRadioButton1");
                Click(d, "ConvP2IntJOvercRadioButton1");
                Click(d, "Convent1LmtRCheckBox4");
            }
            Click(d, "ConventOKButton1");
        });
        bool done = false;
        DriveWith(plat, [&](WaitKind kind) {
            if (done || kind != WaitKind::Call) return false;
            done = true;
            EXPECT_TRUE(Trigger(win, "Conventions7"));
            EXPECT_TRUE(Trigger(win, "EnemyConventions1"));
            EndRun();
            return true;
        });
        win.show();
        win.StartGameLoop();
        EXPECT_EQ(page, 2);
        EXPECT_EQ(Prefs.DruryF, 0);
        EXPECT_EQ(Prefs.T16_18, 1);
        EXPECT_EQ(Prefs.Enemyint_OvercallF, 1);
        EXPECT_EQ(Prefs.EnemyLmtRF, 0);
        EXPECT_EQ(Prefs.LmtRF, 1);
    }
    Prefs = TPrefsRec{};
    StartAfresh();
    MainWindow win(1024, 768, TestDataFolder());
    QtPlatform& plat = win.Platform();
    plat.SetSleepCap(0);
    plat.SetDialogHook([](const QtPlatform::DialogSeen&) { return 0; });
    bool own16 = false, enemyInt = false;
    plat.SetModalHook([&](QDialog& d) {
        if (EditEnemyCardF) enemyInt = d.findChild<QRadioButton*>("ConvP2IntJOvercRadioButton1")->isChecked();
        else own16 = d.findChild<QRadioButton*>("ConventP416RadioButton1")->isChecked();
        Click(d, "ConventOKButton1");
    });
    bool done = false;
    DriveWith(plat, [&](WaitKind kind) {
        if (done || kind != WaitKind::Call) return false;
        done = true;
        EXPECT_EQ(Prefs.DruryF, 0);
        EXPECT_EQ(Prefs.T16_18, 1);
        EXPECT_EQ(Prefs.EnemyLmtRF, 0);
        EXPECT_EQ(Prefs.Enemyint_OvercallF, 1);
        Trigger(win, "Conventions7");
        Trigger(win, "EnemyConventions1");
        EndRun();
        return true;
    });
    win.show();
    win.StartGameLoop();
    EXPECT_TRUE(own16);
    EXPECT_TRUE(enemyInt);
}

TEST(WindowsQt, BasicLevelLimitsTheCardsAndTheLevelWindowKeepsIt)
{
    StartAfresh();
    UseFreshPrefs("level", "[prefs]\nAnimationF=0\nBasic=1\nIntm=0\nAdvanced=0\n");
    MainWindow win(1024, 768, TestDataFolder());
    QtPlatform& plat = win.Platform();
    plat.SetSleepCap(0);
    plat.SetDialogHook([](const QtPlatform::DialogSeen&) { return 0; });
    bool michaelsLocked = false, naturalOnly = false;
    plat.SetModalHook([&](QDialog& d) {
        const QString id = d.objectName();
        if (id == QStringLiteral("LevelForm1")) {
            Save(d.grab().toImage(), "level_window_basic");
            Click(d, "Button1");
            Click(d, "ConventOKButton1");
        } else if (id == QStringLiteral("Convention1b")) {
            michaelsLocked = !d.findChild<QCheckBox*>("Convent1MichaelsCheckBox1")->isEnabled();
            Click(d, "Convent1MoreButton1");
            Click(d, "ConventOKButton1");
        } else if (id == QStringLiteral("Convent2")) {
            Click(d, "Conv2MoreButton2");
            Click(d, "Conv2OKButton1");
        } else if (id == QStringLiteral("Convention3")) {
            naturalOnly = d.findChild<QRadioButton*>("Conv3NatRadioButton7")->isEnabled() &&
                          !d.findChild<QRadioButton*>("Conv3LandyRadioButton6")->isEnabled();
            Click(d, "Conv3OKButton1");
        }
    });
    bool done = false;
    DriveWith(plat, [&](WaitKind kind) {
        if (done || kind != WaitKind::Call) return false;
        done = true;
        EXPECT_TRUE(Trigger(win, "Level5"));
        EndRun();
        return true;
    });
    win.show();
    win.StartGameLoop();
    EXPECT_TRUE(michaelsLocked);
    EXPECT_TRUE(naturalOnly);
    EXPECT_EQ(Prefs.Basic, 1);
    EXPECT_EQ(Prefs.Advanced, 0);
}

TEST(WindowsQt, KeptPlaceOnNoScreenIsNotUsed)
{
    StartAfresh();
    UseFreshPrefs("places");
    // The window is not shown: no deal starts.
    MainWindow win(1024, 768, TestDataFolder());
    QtPlatform& plat = win.Platform();
    struct Case {
        const char* Name;
        int X, Y;
        bool Kept;
    };
    const Case cases[] = {{"on the screen", 120, 80, true},
                          {"far to the right", 99999, 80, false},
                          {"far below", 100, 99999, false},
                          {"left of the screen", -4000, 80, false}};
    for (const Case& c : cases) {
        ToolWindowSpec spec;
        spec.Id = "TkReviewForm";
        spec.Width = spec.Height = 100;
        spec.X = c.X;
        spec.Y = c.Y;
        spec.Paint = [](Canvas&) {};
        plat.ShowToolWindow(spec);
        QCoreApplication::processEvents();
        QWidget* w = plat.ToolWindow("TkReviewForm");
        ASSERT_NE(w, nullptr) << c.Name;
        if (c.Kept) EXPECT_EQ(w->pos(), QPoint(c.X, c.Y)) << c.Name;
        else EXPECT_NE(QGuiApplication::screenAt(w->geometry().center()), nullptr) << c.Name;
        plat.CloseToolWindow("TkReviewForm");
        QCoreApplication::processEvents();
    }
}
