// The Review Bids window: the auction so far, stay-on-top, not modal; it
// keeps its place in the preferences file.
#pragma once

#include <QWidget>

namespace kestrix {

class ReviewBidForm : public QWidget {
    Q_OBJECT
public:
    explicit ReviewBidForm(QWidget* owner);

protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent* e) override;
};

// Creates the window on first use, moves it to its stored place and shows
// it, giving the focus back to the main window.
void ShowReviewBidWindow(QWidget* mainWindow);
// The open window, or nullptr.
ReviewBidForm* ReviewBidWindow();

} // namespace kestrix
