// The Review Bids window's picture: seat headers and the calls of the
// auction review list, painted on a canvas of the window's size.
#pragma once

#include "platform/canvas.h"
#include "core/auction_record.h"

namespace kestrix {

// Left and top of the Review Bids window (section "WnPos", keys
// "ReviewBidX" and "ReviewBidY"; defaults 391 and 276).
extern int ReviewBidX, ReviewBidY;

// Client size of the window in the current layout (233 x 173 scaled by the
// screen height over 600, except in the small layout).
void ReviewBidWindowSize(int& w, int& h);
// Paints the headers and the calls of the list from head.
void PaintReviewBidWindow(Canvas& c, const CallList& calls);

} // namespace kestrix
