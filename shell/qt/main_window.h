// The main window: the table (the window surface the engine paints on),
// the menu bar, the keyboard and mouse input of the wait loops, and the
// game loop started once the window is shown.
#pragma once

#include <QKeySequence>
#include <QMainWindow>
#include <QWidget>
#include <memory>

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

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QtPlatform& plat_;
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
    // The opening splash and the start and exit sounds (the program; not tests).
    void EnableSplash(bool on) { splash_ = on; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Wires a menu item (and its shortcut) to a command of the engine.
    void Command(QAction* a, void (*handler)(), const QKeySequence& key = QKeySequence());
    void BuildMenus();
    QAction* Item(QMenu* menu, const QString& caption, const char* name, bool enabled = false);
    void Toggle(QAction* a, std::uint8_t& field);

    QtPlatform* plat_ = nullptr;  // owned by the platform registry
    TableView* table_ = nullptr;
    std::unique_ptr<IniFile> ini_;
    bool started_ = false;
    bool running_ = false;
    bool finished_ = false;
    bool splash_ = false;
};

// The program: start-up checks, the window, the event loop.
int RunDesktop(int argc, char** argv);

} // namespace kestrix
