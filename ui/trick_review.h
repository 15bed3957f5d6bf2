// The Review Tricks window's picture: the seat headings and one row per
// trick played so far, each card as its rank and the card font's suit sign
// in the seat's column, a green "*" beside the trick's winner. Every paint
// reads AllTricks afresh.
#pragma once

#include "platform/canvas.h"

namespace kestrix {

// Left and top of the window on the screen (section "WnPos", keys
// "TkReviewFormX" and "TkReviewFormY"; defaults 391 and 156).
extern int TkReviewFormX, TkReviewFormY;

// The window's colour, a light apricot.
inline constexpr Color kTrickReviewColour = 0x9FD1FE;

// Client size: 232 x 269, scaled by the screen height over 600 with the
// medium or large layout or on a screen of 768 lines or more.
void TrickReviewWindowSize(int& w, int& h);

// The window: created on first use (under the id "TkReviewForm"), moved to
// its stored place, painted and shown, the focus back on the main window.
// The deal flow calls it after every trick, at the start of play and after
// an undo while the window is showing.
void ShowTrickReview();
bool TrickReviewShown();
// Told the window's place when the user closes it (the shell keeps it in
// the preferences file).
void SetTrickReviewClosedHandler(void (*handler)(int x, int y));

// The whole picture: heading and rows.
void PaintTrickReview(Canvas& c);
// The rows alone, from the first trick until the first card not played.
void DrawReviewedTricks(Canvas& c);

} // namespace kestrix
