// The main window: the table (the window surface the engine paints on),
// the menu bar, the keyboard and mouse input of the wait loops, and the
// game loop started once the window is shown.
#pragma once

#include <QKeySequence>
#include <QMainWindow>
#include <QWidget>
#include <functional>
#include <memory>
#include <set>

namespace kestrix {

class QtPlatform;
class IniFile;

// The table area: shows the platform's window surface and hands clicks and
// released keys to the input queue.
class TableView : public QWidget {
    Q_OBJECT
public:
    TableView(QtPlatform& plat, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // Where the table is shown in the view: the whole table scaled to fit,
    // its proportions kept, centred.
    QRect TableRect() const;
    // A point of the view in the table's own (logical) pixels.
    QPoint ToTable(QPoint viewPoint) const;
    // Whether the view has been painted once; `f` is called at the end of
    // its first paint.
    bool Painted() const { return painted_; }
    void OnFirstPaint(std::function<void()> f) { onFirstPaint_ = std::move(f); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QtPlatform& plat_;
    // Keys pressed here on their own, without Ctrl or Alt: only their
    // release is input for the waits.
    std::set<int> plainKeysDown_;
    bool painted_ = false;
    std::function<void()> onFirstPaint_;
};

// Maps a Qt key to the virtual-key code the input routines read (0 when
// the key has none).
int VirtualKeyFor(int qtKey, bool keypad);

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window for a screen of w x h and installs the platform.
    MainWindow(int screenW, int screenH, const QString& dataFolder);
    ~MainWindow() override;

    QtPlatform& Platform() { return *plat_; }
    // Runs the game loop (from a zero-delay timer after the window is shown).
    void StartGameLoop();
    bool GameLoopRunning() const { return running_; }
    // How long a shown window whose table is never painted waits before its
    // game loop starts all the same.
    static constexpr int kUnpaintedStartMs = 1000;
    // The opening splash and the start and exit sounds (the program; not tests).
    void EnableSplash(bool on) { splash_ = on; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Watches the program's other windows close (see GiveFocusBack).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Wires a menu item (and its shortcut) to a command of the engine.
    void Command(QAction* a, void (*handler)(), const QKeySequence& key = QKeySequence());
    void BuildMenus();
    QAction* Item(QMenu* menu, const QString& caption, const char* name, bool enabled = false);
    void Toggle(QAction* a, std::uint8_t& field);
    // Once another window of the program has closed, the keyboard goes
    // back to the modal window still open or else to the table.
    void GiveFocusBack();

    QtPlatform* plat_ = nullptr;  // owned by the platform registry
    TableView* table_ = nullptr;
    std::unique_ptr<IniFile> ini_;
    bool started_ = false;
    bool running_ = false;
    bool finished_ = false;
    bool splash_ = false;
};

// Where a window's client area goes for its frame (`frame`: the margins of
// the title bar and borders) to lie inside the work area `area`: the room
// the frame leaves, as large as `want` up to that room.
QRect ClientGeometryInArea(const QRect& area, const QMargins& frame, QSize want);
// Fits the window, frame included, into the work area by that rule.
void FitIntoWorkArea(QWidget& win, const QRect& area, QSize want);

// The program: start-up checks, the window, the event loop.
int RunDesktop(int argc, char** argv);

} // namespace kestrix
