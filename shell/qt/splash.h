// The opening splash: a picture of our own, shown for a moment at start-up
// with the opening sounds, and the small About splash.
#pragma once

class QWidget;

namespace kestrix {

// The opening picture (with sound on the first show when Sound is on).
void ShowSplash(QWidget* owner);
// The small splash of Help, About: a few seconds, then it closes.
void ShowSmallSplash(QWidget* owner);

} // namespace kestrix
