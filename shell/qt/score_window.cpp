#include "shell/qt/score_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QPainter>
#include <QPointer>

#include "platform/platform.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_platform.h"
#include "shell/window_places.h"
#include "ui/score_sheet_paint.h"
#include "ui/score_window.h"

namespace kestrix {

namespace {

QPointer<ScoreForm> TheForm;
bool PositionLoaded = false;

// The position is written this long after the last move, so that dragging
// the window does not write the preferences file at every step.
constexpr int kMoveSettleMs = 400;

void Invalidate()
{
    if (TheForm && TheForm->isVisible()) TheForm->update();
}

} // namespace

ScoreForm::ScoreForm(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Score"));
    int w = 0, h = 0;
    ScoreWindowSize(w, h);
    setFixedSize(w, h);
    setAttribute(Qt::WA_OpaquePaintEvent);
    moveEnd_.setSingleShot(true);
    moveEnd_.setInterval(kMoveSettleMs);
    connect(&moveEnd_, &QTimer::timeout, this, [this] { SaveScoreWindowPos(x(), y()); });
}

ScoreForm::~ScoreForm() { ScoreWindowShownF = false; }

void ScoreForm::paintEvent(QPaintEvent*)
{
    const QString data = QString::fromStdString(Plat().DataFolder());
    ImageCanvas canvas(width(), height(), [data](const std::string& f) {
        return FindFileNoCase(data, QString::fromStdString(f));
    });
    PaintScoreWindow(canvas);
    QPainter p(this);
    p.drawImage(0, 0, canvas.Image());
}

void ScoreForm::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    if (!isVisible()) return;
    NoteScoreWindowPos(x(), y());
    moveEnd_.start();
}

void ScoreForm::closeEvent(QCloseEvent* e)
{
    moveEnd_.stop();
    ScoreWindowClosed(x(), y());
    e->accept();  // hidden, not destroyed: the next show brings it back
}

void ScoreForm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    ScoreWindowShownF = true;
}

void ScoreForm::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    ScoreWindowShownF = false;
    if (moveEnd_.isActive()) {
        moveEnd_.stop();
        SaveScoreWindowPos(x(), y());
    }
}

ScoreForm* ScoreWindow() { return TheForm.data(); }

void ShowScoreWindow(QWidget* mainWindow)
{
    if (!TheForm) TheForm = new ScoreForm(mainWindow);
    if (!PositionLoaded) {
        LoadScoreWindowPos();
        PositionLoaded = true;
    }
    TheForm->move(ScoreX, ScoreY);
    TheForm->show();
    TheForm->update();
    if (mainWindow) mainWindow->activateWindow();
}

void ConnectScoreWindow(QAction* item, QWidget* mainWindow)
{
    InstallScoreSheetPainters();
    ScoreWindowInvalidate = &Invalidate;
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    item->setEnabled(true);
    QObject::connect(item, &QAction::triggered, mainWindow, [mainWindow] { ShowScoreWindow(mainWindow); });
}

} // namespace kestrix
