// The face-up hands during play: where each card lies (the dummy at the
// top, left or right by its seat, the user's hand in the bottom row) and
// the painter of one such card and of the whole dummy. The card rectangles
// stay in Hands[seat][suit][slot]; the user's clicks are tested against
// them.
#pragma once

#include "core/state.h"
#include "platform/canvas.h"

namespace kestrix {

extern i32 DummyColumnBase;  // 100, 180, 260, 340 for columns 1..4
extern i32 DummyColumnNo;    // column (or row) 1..4 being drawn

// Card size of the hands during play in the current layout.
int PlayCardWidth();
int PlayCardHeight();

// Position routines for Hands[CurSeat][CurSuit][CurCardIdx]: each sets the
// card's rectangle and the glyph origin. Pos is the place in the column or
// row, 1..13; another Pos leaves the rectangle at the origin and the glyph
// origin as it was. Column/row 1..4.
void PlaceTopDummyCard(i32 column, i32 columnBase, i32 pos);
void PlaceLeftDummyCard(i32 row, i32 columnBase, i32 pos);
void PlaceRightDummyCard(i32 row, i32 columnBase, i32 pos);
// The bottom row at position CardDrawCount, which then goes up by one.
void PlaceBottomHandCard();
// The dummy routine of DummyLetter and DummyColumnNo.
void PlaceDummyCard(i32 pos);

// Paints Hands[CurSeat][CurSuit][CurCardIdx] at its rectangle.
void DrawHandCard();
// The picture of that card, placed from the glyph origin.
void PlaceHandPicture(bool mode, Rect& r);
void DrawHandPicture();
void DrawHandPictureScaled();

// The dummy's whole hand (CurSeat), one column or row per suit, trumps
// first; FirstPos is the first card's position.
void DrawDummyHand(i32 firstPos);
void DrawDummySuit(i32 suit, i32& pos);

} // namespace kestrix
