// The Last Trick command: four card backs dealt onto a yellow panel over
// the table, then the four cards of the last finished trick face up, all on
// the window; the next click in the play wait repaints the table.
#pragma once

#include "platform/canvas.h"

namespace kestrix {

// The whole display.
void ShowLastTrick();
// One card of LastTrick[TrickPos] at its place, face up or (small layout)
// its back as its DrawnF says.
void DrawLastTrickCard();
// Moves the card's rectangle (the layout's base rectangle) into place
// TrickPos and sets (x, y) to the place's glyph origin.
void PlaceLastTrickCard(int& x, int& y);
void DrawLastTrickBack();
void DrawLastTrickPicture();
void DrawLastTrickPictureScaled();
// The yellow panel of the display in the current layout.
Rect LastTrickPanel();

} // namespace kestrix
