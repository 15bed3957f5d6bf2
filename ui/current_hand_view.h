// The current-hand view: the cards one side still holds, face up, one row
// per seat, on a yellow panel laid over the table on the main window until
// its next repaint from the back buffer. The North-South view reads
// TableCards (row 1 North, row 2 South), the East-West view Hands.
#pragma once

#include "core/state.h"

namespace kestrix {

// The two views; RowOffset is the caller's, passed on to the painters.
// ShowNSHandF or ShowEWHandF must be set around the call (the commands do).
void ShowCurrentNSHand(int& rowOffset);
void ShowCurrentEWHand(int& rowOffset);

// Places the card at row or seat CurSeat, suit CurSuit, slot CurCardIdx at
// position CardDrawCount of its row and sets the glyph origin; advances
// CardDrawCount.
void PlaceCurrentNSCard(int rowOffset);
void PlaceCurrentEWCard(int rowOffset, int& x, int& y);

// Draws that card face up.
void DrawCurrentNSCard(int& rowOffset);
void DrawCurrentEWCard(int& rowOffset);

// The picture of a court card or of the ace of spades in its frame.
void DrawCurrentNSPicture(int& rowOffset, TCardRec& card);
void DrawCurrentEWPicture(int& rowOffset, TCardRec& card);

} // namespace kestrix
