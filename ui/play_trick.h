// The card just played, face up at its seat's place in the trick area, and
// the wipe of the trick area between tricks.
#pragma once

#include "platform/canvas.h"

namespace kestrix {

// The trick area of the current layout; every card place lies inside it.
Rect TrickAreaRect();
// Sets the rectangle of CurrentTrick[TrickPos] to CurSeat's place, sets the
// glyph origin (x, y) and paints the white card.
void PlacePlayedCard(int& x, int& y);
// The picture of the trick card (jacks, queens, kings, ace of spades).
void DrawPlayedPicture();
void DrawPlayedPictureScaled();

} // namespace kestrix
