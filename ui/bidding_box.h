// The bidding box: fourteen cells in the table's top-left corner through
// which the user (South) builds a call with the mouse.
#pragma once

#include "platform/platform.h"

namespace kestrix {

// Hit areas of the cells, set by every PaintBiddingBox (window coordinates).
extern Rect LevelCell1, LevelCell2, LevelCell3, LevelCell4, LevelCell5, LevelCell6, LevelCell7;
extern Rect SpadeCell, HeartCell, DiamondCell, ClubCell, NTCell, DbCell, PassCell;

// Paints the box on the back buffer for the current layout and sets the
// cell rectangles.
void PaintBiddingBox();
// One left-button press (phase 8) or release (phase 0) while South is to
// call. done is set after an accepted double or redouble.
void BidBoxClick(const InputEvent& ev, char phase, bool& done);
// What a hit on the double cell does: the deal flow makes the user's double
// or redouble (the box only draws and reads the click).
extern void (*MakeUserDouble)();
// The highlighted label of a cell on the window's canvas, by layout.
void PaintBidCellSmall(const Rect& cell);
void PaintBidCellMedium(const Rect& cell);
void PaintBidCellLarge(const Rect& cell);

// The Clear key-up that takes back a pending call.
void PostClearKey();

} // namespace kestrix
