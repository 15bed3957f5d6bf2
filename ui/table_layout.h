// The three table layouts (by the primary screen's height), the card sizes
// and hand rows, and the placement of a dealt card and of its picture.
#pragma once

#include "core/state.h"
#include "platform/canvas.h"

namespace kestrix {

// The window-size flags of the desktop: a medium or a large window was
// chosen for the screen. The layout bands read them with the screen height.
extern bool MediumScreen;
extern bool LargeScreen;

enum class Band { Small, Medium, Large };

// small: height below 768; medium: MediumScreen or height 768..864; large:
// the rest. Read afresh at every call.
Band LayoutBand();
// Width and height of the corner ellipse of a card outline: 18 with
// LargeScreen or a screen of 1024 lines or more, else 14.
int CardCorner();
// Size of a dealt-hand card in the current layout.
int DealtCardWidth();
int DealtCardHeight();

// Glyph origin of the card being painted; every glyph of a face is placed
// from it.
extern i32 GlyphX, GlyphY;
// Other hands are shown on the table (the top row is raised).
extern bool HandsShown;
// Seats 3 and 4 lie in the bottom row (set) or the middle row (clear).
extern bool NormalHandView;

// Moves DealtHands[EvalSeat][DealCardIdx]'s rectangle to its slot and sets
// the glyph origin. A seat or slot out of range changes nothing.
void PlaceDealtCard();
// Moves card's rectangle (a picture frame at the origin) to the picture
// place of slot DealCardIdx of seat EvalSeat.
void PlaceDealtPicture(TCardRec& card);

// A card's rectangle as a drawing rectangle.
inline Rect CardRect(const TCardRec& c) { return Rect{c.Left, c.Top, c.Right, c.Bottom}; }
inline void SetCardRect(TCardRec& c, int l, int t, int r, int b) { c.Left = l, c.Top = t, c.Right = r, c.Bottom = b; }
inline void MoveCardRect(TCardRec& c, int dx, int dy)
{
    c.Left += dx, c.Right += dx, c.Top += dy, c.Bottom += dy;
}

} // namespace kestrix
