// The score window: a small stay-on-top window beside the table showing the
// current score sheet. It keeps its place in the preferences file, written
// when a move ends and when the window closes.
#pragma once

#include <QTimer>
#include <QWidget>

class QAction;

namespace kestrix {

class ScoreForm : public QWidget {
    Q_OBJECT
public:
    explicit ScoreForm(QWidget* owner);
    ~ScoreForm() override;

protected:
    void paintEvent(QPaintEvent*) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QTimer moveEnd_;  // fires once the window has stopped moving
};

// Creates the window on first use, moves it to its stored place, shows it
// with the current sheet and gives the focus back to the main window.
void ShowScoreWindow(QWidget* mainWindow);
// The window, or nullptr before its first use.
ScoreForm* ScoreWindow();

// Wires the "Curren&t Score" menu item (Ctrl+T) to the window and installs
// the score-sheet painters of the table and of the window.
void ConnectScoreWindow(QAction* item, QWidget* mainWindow);

} // namespace kestrix
