#include "shell/qt/review_bid_form.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPointer>

#include "platform/platform.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_platform.h"
#include "shell/window_places.h"
#include "ui/auction_panel.h"
#include "ui/review_bid_window.h"

namespace kestrix {

namespace {
QPointer<ReviewBidForm> TheForm;

void Refresh()
{
    if (TheForm && TheForm->isVisible()) TheForm->update();
}
} // namespace

ReviewBidForm::ReviewBidForm(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Review Bids"));
    int w = 0, h = 0;
    ReviewBidWindowSize(w, h);
    setFixedSize(w, h);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ReviewBidForm::paintEvent(QPaintEvent*)
{
    const QString data = QString::fromStdString(Plat().DataFolder());
    ImageCanvas canvas(width(), height(), [data](const std::string& f) {
        return FindFileNoCase(data, QString::fromStdString(f));
    });
    PaintReviewBidWindow(canvas, AuctionCalls);
    QPainter p(this);
    p.drawImage(0, 0, canvas.Image());
}

void ReviewBidForm::closeEvent(QCloseEvent* e)
{
    SaveReviewBidPos(x(), y());
    e->accept();
}

ReviewBidForm* ReviewBidWindow() { return TheForm.data(); }

void ShowReviewBidWindow(QWidget* mainWindow)
{
    if (!TheForm) {
        TheForm = new ReviewBidForm(mainWindow);
        SetReviewWindowRefresh(&Refresh);
    }
    LoadReviewBidPos();
    TheForm->move(ReviewBidX, ReviewBidY);
    TheForm->show();
    TheForm->update();
    if (mainWindow) mainWindow->activateWindow();
}

} // namespace kestrix
