#include "shell/qt/main_window.h"
#include "ui/back_buffer.h"

#include "shell/qt/review_bid_form.h"
#include "shell/qt/score_window.h"
#include "shell/qt/shortcut_filter.h"
#include "shell/qt/splash.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "core/dialogs.h"
#include "core/prefs.h"
#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/flow_flags.h"
#include "flow/game_loop.h"
#include "flow/play_wait.h"
#include "platform/qt/qt_platform.h"
#include "shell/ini_file.h"
#include "shell/main_commands.h"
#include "shell/menu_commands.h"
#include "shell/menu_sync.h"
#include "shell/prefs_file.h"
#include "shell/rubber_totals.h"
#include "shell/saved_deals.h"
#include "ui/auction_panel.h"
#include "ui/table_layout.h"

namespace kestrix {

// ---------------------------------------------------------------- input

int VirtualKeyFor(int k, bool keypad)
{
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return keypad ? vk::Numpad0 + (k - Qt::Key_0) : '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return vk::F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Escape: return vk::Escape;
    case Qt::Key_Delete: return vk::Delete;
    case Qt::Key_Backspace: return vk::Back;
    case Qt::Key_Clear: return vk::Clear;
    case Qt::Key_Tab: return vk::Tab;
    case Qt::Key_Asterisk: return keypad ? vk::Multiply : '8';
    case Qt::Key_Minus: return keypad ? vk::Subtract : 0xBD;
    case Qt::Key_Plus: return keypad ? vk::Add : 0xBB;
    case Qt::Key_Slash: return keypad ? vk::Divide : 0xBF;
    default: return 0;
    }
}

// A measuring aid, not a feature: with KESTRIX_FIRST_PAINT_EXIT set, the end
// of the table's first paint prints the milliseconds since the process
// started (from /proc, to its clock ticks) and the peak resident memory so
// far, then ends the process at once. A value ending in ".png" saves the
// window there first, once its paint is complete.
static void ReportFirstPaintAndExit(QWidget* win)
{
    static bool reported = false;
    if (reported) return;
    reported = true;
    unsigned long long startTicks = 0;
    if (std::FILE* f = std::fopen("/proc/self/stat", "r")) {
        char buf[1024] = {};
        buf[std::fread(buf, 1, sizeof buf - 1, f)] = 0;
        std::fclose(f);
        // The start time is the 20th field after the command's closing bracket.
        const char* q = std::strrchr(buf, ')');
        for (int field = 0; q && *q && field < 20; ++q)
            if (*q == ' ' && ++field == 20) startTicks = std::strtoull(q + 1, nullptr, 10);
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double ms = now.tv_sec * 1e3 + now.tv_nsec / 1e6 - startTicks * 1e3 / double(sysconf(_SC_CLK_TCK));
    long peakKb = -1;
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, "VmHWM:", 6) == 0) peakKb = std::atol(line + 6);
        std::fclose(f);
    }
    std::printf("first-paint-ms %.1f vmhwm-kB %ld\n", ms, peakKb);
    std::fflush(stdout);
    const QString shot = qEnvironmentVariable("KESTRIX_FIRST_PAINT_EXIT");
    if (!shot.endsWith(QStringLiteral(".png"))) std::_Exit(0);
    QTimer::singleShot(0, win, [win, shot] {
        win->grab().save(shot);
        std::_Exit(0);
    });
}

TableView::TableView(QtPlatform& plat, QWidget* parent) : QWidget(parent), plat_(plat)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 240);
}

QSize TableView::sizeHint() const { return QSize(plat_.Surface().Width(), plat_.Surface().Height()); }

// The surface is screen-sized: a smaller (or larger) window shows all of
// it, scaled, rather than a cropped part.
QRect TableView::TableRect() const { return plat_.ShownTableRect(); }

QPoint TableView::ToTable(QPoint viewPoint) const
{
    const QRect r = TableRect();
    if (r.width() <= 0 || r.height() <= 0) return viewPoint;
    const double sx = double(plat_.Surface().Width()) / r.width(), sy = double(plat_.Surface().Height()) / r.height();
    return QPoint(int(std::floor((viewPoint.x() - r.left()) * sx)), int(std::floor((viewPoint.y() - r.top()) * sy)));
}

void TableView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = TableRect();
    if (r.size() != size()) p.fillRect(rect(), QColor(0x10, 0x30, 0x18));
    if (r.size() != QSize(plat_.Surface().Width(), plat_.Surface().Height()))
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(r, plat_.Surface().Image());
    p.end();
    if (!painted_) {
        painted_ = true;
        if (onFirstPaint_) onFirstPaint_();
    }
    static const bool measuring = qEnvironmentVariableIsSet("KESTRIX_FIRST_PAINT_EXIT");
    if (measuring) ReportFirstPaintAndExit(window());
}

static InputEvent ButtonEvent(InputEvent::Kind kind, QMouseEvent* e, QPoint tablePoint)
{
    InputEvent ev;
    ev.Type = kind;
    ev.X = tablePoint.x();
    ev.Y = tablePoint.y();
    ev.Ctrl = e->modifiers() & Qt::ControlModifier;
    ev.Alt = e->modifiers() & Qt::AltModifier;
    ev.Shift = e->modifiers() & Qt::ShiftModifier;
    return ev;
}

void TableView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        plat_.PushInput(ButtonEvent(InputEvent::Kind::ButtonDown, e, ToTable(e->position().toPoint())));
}

void TableView::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    plat_.PushInput(ButtonEvent(InputEvent::Kind::ButtonUp, e, ToTable(e->position().toPoint())));
    MainFormClick();  // a hand view over the table goes
}

void TableView::keyPressEvent(QKeyEvent* e)
{
    e->accept();
    if (e->isAutoRepeat()) return;
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        // A chord's letter is never a typed call (the shortcut filter has
        // already given it its command).
        plainKeysDown_.erase(e->key());
    } else {
        plainKeysDown_.insert(e->key());
    }
}

void TableView::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    plainKeysDown_.clear();
}

void TableView::keyReleaseEvent(QKeyEvent* e)
{
    if (e->isAutoRepeat()) return;
    // Only a key pressed here on its own is input. The letter of a Ctrl or
    // Alt chord is the menu's shortcut (its press went to the menu), also
    // when Ctrl is let go before the letter; a key pressed in a window that
    // has since closed is that window's.
    if (plainKeysDown_.erase(e->key()) == 0) return;
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return;
    const int key = VirtualKeyFor(e->key(), e->modifiers() & Qt::KeypadModifier);
    if (!key) return;
    InputEvent ev;
    ev.Type = InputEvent::Kind::KeyUp;
    ev.Key = key;
    ev.Ctrl = e->modifiers() & Qt::ControlModifier;
    ev.Alt = e->modifiers() & Qt::AltModifier;
    ev.Shift = e->modifiers() & Qt::ShiftModifier;
    plat_.PushInput(ev);
}

// ---------------------------------------------------------------- window

namespace {
// The window the engine's commands open their windows over.
MainWindow* TheMainWindow = nullptr;
} // namespace

MainWindow::MainWindow(int screenW, int screenH, const QString& dataFolder)
{
    // The window-size flags choose the layouts: 769..960 lines use the
    // medium layout with the window capped at 864 lines, 1025..1199 the
    // large one capped at 1024.
    MediumScreen = screenH > 768 && screenH < 961;
    LargeScreen = screenH > 1024 && screenH < 1200;
    JustStartedF = true;
    SetStoredOptionsReader(ReadStoredOptions);

    // The back buffer is 863 lines high on the capped medium window.
    // The layout follows the screen's logical size; the buffers are kept at
    // the screen's own pixels, so a scaled screen shows the table sharp.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double pixelRatio = screen ? screen->devicePixelRatio() : 1.0;
    auto plat = std::make_unique<QtPlatform>(dataFolder, screenW, screenH, MediumScreen ? 863 : screenH - 1,
                                             MessageDlgFontSize(screenH, MediumScreen, LargeScreen), pixelRatio);
    plat_ = plat.get();
    SetPlatform(std::move(plat));
    // The card font is loaded by the first text drawn in it.
    SharedFolder = dataFolder.toStdString();

    setWindowTitle(QStringLiteral(" Kestrix"));
    table_ = new TableView(*plat_, this);
    setCentralWidget(table_);
    plat_->SetTableWidget(table_);
    table_->installEventFilter(new ShortcutFilter(this, [this] { return running_; }));
    BuildMenus();

    ini_ = std::make_unique<IniFile>(PreferencesFilePath());
    IniFile1 = ini_.get();
    InstallAuctionPanel();
    InstallShellWindows();
    TheMainWindow = this;
    DesktopWindows.ShowReviewBids = [] { ShowReviewBidWindow(TheMainWindow); };
    DesktopWindows.ReviewBidsShown = [] { return ReviewBidWindow() && ReviewBidWindow()->isVisible(); };
    DesktopWindows.CloseReviewBids = [] {
        if (ReviewBidWindow()) ReviewBidWindow()->close();
    };
    DesktopWindows.ShowScore = [] { ShowScoreWindow(TheMainWindow); };
    DesktopWindows.ShowAbout = [] { ShowSmallSplash(TheMainWindow); };
    LoadWallpaper();
    RepaintFromBackBuffer();
    table_->setFocus();
    // The keyboard back to the table once another window closes, also when
    // the window system then hands it to the closed window.
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
        if (w && !w->isVisible()) QTimer::singleShot(0, this, [this] { GiveFocusBack(); });
    });
}

MainWindow::~MainWindow()
{
    // What must survive the run: the preferences when they changed, and
    // the saved-deal slot that had the focus.
    if (PrefsDirty) WritePrefs();
    SaveFocusSetting();
    if (splash_ && Prefs.SoundF) {
        plat_->PlaySoundFile("WAVE_3.WAV");
        plat_->Sleep(900);
    }
    if (IniFile1 == ini_.get()) IniFile1 = nullptr;
    if (TheMainWindow == this) {
        TheMainWindow = nullptr;
        DesktopWindows = DesktopWindowsRec{};
    }
    // The card font leaves the font table with the window.
    plat_->UnloadCardFont();
}

QAction* MainWindow::Item(QMenu* menu, const QString& caption, const char* name, bool enabled)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setEnabled(enabled);
    plat_->RegisterMenuItem(name, a);
    return a;
}

void MainWindow::Command(QAction* a, void (*handler)(), const QKeySequence& key)
{
    if (!key.isEmpty()) a->setShortcut(key);
    // A command works inside the game loop, which runs the deals.
    connect(a, &QAction::triggered, this, [this, handler] {
        if (running_) handler();
    });
}

void MainWindow::Toggle(QAction* a, std::uint8_t& field)
{
    a->setCheckable(true);
    a->setEnabled(true);
    connect(a, &QAction::triggered, this, [&field](bool checked) {
        field = checked ? 1 : 0;
        PrefsDirty = 1;
    });
}

void MainWindow::BuildMenus()
{
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName("File1");
    plat_->RegisterMenuItem("File1", file->menuAction());
    Command(Item(file, QStringLiteral("&Save A Hand..."), "SaveHand1", true), SaveHand1Click);
    // The function keys are the waits' shortcuts (shell/shortcut_keys.h):
    // the menu names them without taking them.
    Command(Item(file, QStringLiteral("Print Current Hand\tF2"), "PrtHd", true), PrtHdClick);
    Command(Item(file, QStringLiteral("Print Trick Review\tF3"), "TkPrt"), TkPrtClick);
    Command(Item(file, QStringLiteral("Previous Board\tF4"), "PrtPrevBd"), PrtPrevBdClick);
    file->addSeparator();
    QAction* exit = Item(file, QStringLiteral("E&xit"), "Exit1", true);
    exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    connect(exit, &QAction::triggered, this, [this] { close(); });

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    plat_->RegisterMenuItem("Edit1", edit->menuAction());
    QAction* undo = Item(edit, QStringLiteral("&Undo Last Trick/Card"), "UndoLast1");
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(undo, &QAction::triggered, this, [this] {
        if (running_) UndoLast1Click();
    });
    edit->addSeparator();
    Item(edit, QStringLiteral("Cu&t"), "Cut1");
    Item(edit, QStringLiteral("&Copy"), "Copy1");
    Item(edit, QStringLiteral("&Paste"), "Paste1");

    QMenu* play = bar->addMenu(QStringLiteral("The &Play"));
    QAction* newHand = Item(play, QStringLiteral("&New Hand"), "NewGame3", true);
    newHand->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(newHand, &QAction::triggered, this, [this] {
        if (!running_) return;
        SetUpNewDeal();
        plat_->WakeWaitLoop();
    });
    Command(Item(play, QStringLiteral("Replay Saved &Hand..."), "ReplaySavedHand3"), ReplaySavedHand3Click);
    Command(Item(play, QStringLiteral("Force Lead Card..."), "LeadCd"), LeadCdClick,
            QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L));
    play->addSeparator();
    Command(Item(play, QStringLiteral("&Opponents' Hands"), "OpponentsHands3"), OpponentsHands3Click,
            QKeySequence(Qt::CTRL | Qt::Key_O));
    Command(Item(play, QStringLiteral("&Partner's Hand"), "PartnersHand3"), PartnersHand3Click,
            QKeySequence(Qt::CTRL | Qt::Key_P));
    Command(Item(play, QStringLiteral("Current N&S Hand"), "CurrentNSHand3"), CurrentNSHand3Click,
            QKeySequence(Qt::CTRL | Qt::Key_S));
    Command(Item(play, QStringLiteral("Current &EW Hand"), "CurrentEWHand3"), CurrentEWHand3Click,
            QKeySequence(Qt::CTRL | Qt::Key_E));
    play->addSeparator();
    QAction* review = Item(play, QStringLiteral("Review &Bids"), "ReviewBids3", true);
    review->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    connect(review, &QAction::triggered, this, [] { ReviewBids3Click(); });
    QAction* lastTrick = Item(play, QStringLiteral("&Last Trick"), "LastTrick3");
    lastTrick->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(lastTrick, &QAction::triggered, this, [this] {
        if (running_) LastTrick3Click();
    });
    Command(Item(play, QStringLiteral("Review &Tricks\tF1"), "revTk", true), revTkClick);
    Command(Item(play, QStringLiteral("Pre&vious Board\tF5"), "ReviewPreviousBoard1"), ReviewPreviousBoard1Click);
    Command(Item(play, QStringLiteral("Replay Previous Board"), "ReplayPreviousBoard1"), ReplayPreviousBoard1Click);

    QMenu* special = bar->addMenu(QStringLiteral("&Special Features"));
    Command(Item(special, QStringLiteral("&Rebid Hand"), "RebidHand4"), RebidHand4Click,
            QKeySequence(Qt::CTRL | Qt::Key_R));
    Command(Item(special, QStringLiteral("Repl&ay Cards"), "ReplayCards4"), ReplayCardsCommand,
            QKeySequence(Qt::CTRL | Qt::Key_A));
    QAction* reverse = Item(special, QStringLiteral("Reverse &Hands"), "ReverseHands4", true);
    reverse->setCheckable(true);
    Command(reverse, ReverseHands4Click, QKeySequence(Qt::CTRL | Qt::Key_H));
    QAction* flip = Item(special, QStringLiteral("&Flip Positions"), "FlipPositions4", true);
    flip->setCheckable(true);
    Command(flip, FlipPositions4Click, QKeySequence(Qt::CTRL | Qt::Key_F));
    QMenu* score = special->addMenu(QStringLiteral("&Score"));
    score->setObjectName("Score1");
    plat_->RegisterMenuItem("Score1", score->menuAction());
    QMenu* method = score->addMenu(QStringLiteral("Choose Scoring Method..."));
    for (auto [caption, name, handler] :
         {std::tuple{QStringLiteral("&Rubber"), "Rubber", &RubberClick},
          std::tuple{QStringLiteral("&Chicago"), "Chicago1", &Chicago1Click},
          std::tuple{QStringLiteral("     &New York Vulnerability"), "NY", &NYClick}}) {
        QAction* a = Item(method, caption, name, true);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [handler] { handler(); });
    }
    ConnectScoreWindow(Item(score, QStringLiteral("Curren&t Score"), "CurrentScore6"), this);
    connect(Item(score, QStringLiteral("&Cumulative Score"), "CummulativeScore6", true), &QAction::triggered, this,
            [] { CummulativeScore6Click(); });
    QMenu* options = special->addMenu(QStringLiteral("&Options"));
    Toggle(Item(options, QStringLiteral("&Tricks"), "Tricks7"), Prefs.ShowTricksF);
    Toggle(Item(options, QStringLiteral("&Sound"), "Sound7"), Prefs.SoundF);
    Toggle(Item(options, QStringLiteral("&Cursor Alert"), "CurAlert"), Prefs.CursorAlertF);
    Toggle(Item(options, QStringLiteral("&Highlight Card"), "DbClick"), Prefs.ClickedCdF);
    Toggle(Item(options, QStringLiteral("&Warning Beep"), "WarningBeep7"), Prefs.WarningF);
    Toggle(Item(options, QStringLiteral("&Allow Animation"), "AllowAnimation1"), Prefs.AnimationF);
    Toggle(Item(options, QStringLiteral("&Disable Revoke"), "DisableRevoke1"), Prefs.DisableRevkF);
    QAction* showPts = Item(options, QStringLiteral("&Show HCPs"), "ShowPts", true);
    showPts->setCheckable(true);
    connect(showPts, &QAction::triggered, this, [](bool checked) { ShowPtsClick(checked); });
    Toggle(Item(options, QStringLiteral("D&ummy Cursor Correction"), "DummyCursorCorrection1"), Prefs.DPI);
    options->addSeparator();
    Command(Item(options, QStringLiteral("&Conventions..."), "Conventions7", true), Conventions7Click);
    Command(Item(options, QStringLiteral("Enemy Conventions..."), "EnemyConventions1", true), EnemyConventions1Click);
    options->addSeparator();
    Command(Item(options, QStringLiteral("Convention &Alerts..."), "ConventionAlerts7", true), ConventionAlerts7Click);
    QAction* stop = Item(options, QStringLiteral("   Stop All Alerts"), "StopAllAlerts1", true);
    stop->setCheckable(true);
    connect(stop, &QAction::triggered, this, [](bool checked) { StopAllAlerts1Click(checked); });
    Command(Item(special, QStringLiteral("&New Rubber"), "NewRubber4", true), NewRubber4Click);
    QAction* claim = Item(special, QStringLiteral("&Claim..."), "Claim4");
    claim->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(claim, &QAction::triggered, this, [this] {
        if (running_) Claim4Click();
    });

    QAction* level = bar->addAction(QStringLiteral("&Level"));
    level->setObjectName(QStringLiteral("Level5"));
    plat_->RegisterMenuItem("Level5", level);
    Command(level, Level5Click);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    QAction* about = Item(help, QStringLiteral("&About..."), "About6", true);
    connect(about, &QAction::triggered, this, [this] { ShowSmallSplash(this); });
    Command(Item(help, QStringLiteral("&Convention Card Example..."), "ConventionCardExample1", true),
            ConventionCardExample1Click);
    Command(Item(help, QStringLiteral("&Rules && Stuff..."), "RulesStuff1", true), RulesStuff1Click);
    // The program's own help stands for the maker's web pages.
    Command(Item(help, QStringLiteral("&Kestrix Home Page..."), "contact", true), contactClick);
    Command(Item(help, QStringLiteral("Download Manual..."), "DownloadManual1", true), DownloadManual1Click);
    QAction* hint = Item(help, QStringLiteral("&Hint"), "Hint6");
    hint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(hint, &QAction::triggered, this, [this] {
        if (running_) Hint6Click();
    });

    // Cut, Copy and Paste have no command: they stay greyed out.
    for (const char* name : {"Cut1", "Copy1", "Paste1"}) plat_->MarkMenuItemIdle(name);
}


bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched != this && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
        QTimer::singleShot(0, this, [this] { GiveFocusBack(); });
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::GiveFocusBack()
{
    // A window manager need not give the focus back when a window closes;
    // left nowhere, the keys (P to pass, say) would do nothing until the
    // table was clicked.
    if (!isVisible()) return;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (!modal->isActiveWindow()) modal->activateWindow();
        return;
    }
    QWidget* active = QApplication::activeWindow();
    if (active && active != this && active->isVisible()) return;  // the user is in another window of the program
    if (!isActiveWindow()) activateWindow();
    if (QApplication::focusWidget() != table_) table_->setFocus(Qt::ActiveWindowFocusReason);
}

void MainWindow::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (started_) return;
    started_ = true;
    // The game loop (and its splash and sounds) starts once the table has
    // been painted, not inside that paint and not before it: the window shows
    // at once. A window that is not painted soon (hidden by the window
    // manager, say) starts it all the same.
    auto start = [this] { QTimer::singleShot(0, this, [this] { StartGameLoop(); }); };
    if (table_->Painted()) start();
    else table_->OnFirstPaint(start);
    QTimer::singleShot(kUnpaintedStartMs, this, [this] { StartGameLoop(); });
}

void MainWindow::StartGameLoop()
{
    if (running_ || finished_) return;
    running_ = true;
    if (splash_) ShowSplash(this);
    RunGameLoop();
    if (ExitProgramF) WriteCumulativeWins();  // the rubber counts are kept as the program ends
    running_ = false;
    finished_ = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    if (!running_) {
        e->accept();
        return;
    }
    // Closing while a deal runs asks as Exit does; Exit unwinds the game loop,
    // which then closes the window.
    e->ignore();
    if (ExitProgramF) return;
    Exit1Click();
    if (ExitProgramF) plat_->SetClosing();
}

// ---------------------------------------------------------------- program

QRect ClientGeometryInArea(const QRect& area, const QMargins& frame, QSize want)
{
    const QRect room = area.marginsRemoved(frame);
    return QRect(room.topLeft(), want.boundedTo(room.size()));
}

void FitIntoWorkArea(QWidget& win, const QRect& area, QSize want)
{
    const QRect frameRect = win.frameGeometry(), client = win.geometry();
    const QMargins frame(client.left() - frameRect.left(), client.top() - frameRect.top(),
                         frameRect.right() - client.right(), frameRect.bottom() - client.bottom());
    const QRect fit = ClientGeometryInArea(area, frame, want);
    win.resize(fit.size());
    win.move(area.topLeft());  // a window's position is its frame's
}

// A critical data file is missing: the reason goes to standard error as
// well as into the message window (nobody may be there to see the window),
// and whatever answers the window, the program ends. Without a screen (the
// offscreen and minimal platforms) nobody can answer it: its one answer,
// Abort, is taken at once.
static int FatalFileMessage(const QString& reason)
{
    std::fprintf(stderr, "kestrix: %s; set KESTRIX_DATA to the folder of the program's data files\n",
                 reason.toLocal8Bit().constData());
    std::fflush(stderr);
    QApplication::beep();
    const QString qpa = QGuiApplication::platformName();
    if (qpa != QStringLiteral("offscreen") && qpa != QStringLiteral("minimal")) {
        QMessageBox::critical(nullptr, QStringLiteral("Kestrix"),
                              QStringLiteral("A critical file has been corrupted.  This is a Fatal Error. Please "
                                             "re-install Kestrix from your master backup. If persistant errors, "
                                             "please contact tech support at: the Kestrix project's issue "
                                             "tracker.\n\n%1.")
                                  .arg(reason),
                              QMessageBox::Abort);
    }
    return 1;
}

int RunDesktop(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrix"));
    const QString data = FindDataFolder();
    // The card font and the wallpaper must be there.
    if (!QFileInfo(data).isDir())
        return FatalFileMessage(QStringLiteral("the data folder %1 cannot be found").arg(data));
    for (const char* f : {"QELTORF.TTF", "Wallpaper.bmp"}) {
        if (FindFileNoCase(data, QString::fromLatin1(f)).isEmpty())
            return FatalFileMessage(
                QStringLiteral("%1 is missing from the data folder %2").arg(QString::fromLatin1(f), data));
    }
    int w = 0, h = 0;
    ScreenSizeFor(w, h);
    MainWindow win(w, h, data);
    win.EnableSplash(true);
    // The whole window, title bar and frame included, inside the screen's
    // work area, as large as the table asks up to that area; once the window
    // manager has framed it, it is fitted again with the frame's true size.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, w, h);
    const QSize want = win.sizeHint();
    FitIntoWorkArea(win, area, want);
    win.show();
    QTimer::singleShot(200, &win, [&win, area, want] { FitIntoWorkArea(win, area, want); });
    return app.exec();
}

} // namespace kestrix
