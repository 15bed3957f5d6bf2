// The auction panel on the table: its frame and seat headers, and the calls
// of the auction review list drawn into it.
#pragma once

#include <string>

#include "platform/canvas.h"
#include "core/auction_record.h"

namespace kestrix {

// Writes s at (x, y) in a font of the table (transparent background).
void DrawLabel(Canvas& c, const char* face, int size, bool bold, bool underline, Color colour, int x, int y,
               const std::string& s);
// Column of the dealer's first call in the grids of the auction: South 1,
// West 2, North 3, East 4.
int AuctionDealerColumn();

// The empty panel with its headers, on the back buffer.
void DrawAuctionPanel();
// Redraws the calls of the current deal's list into the panel (back buffer).
void DrawTableAuction();
// The same for any list (the previous board's), into the panel.
void DrawAuctionCalls(const CallList& calls);
// Installs the review list's change handler: the panel is redrawn and an
// open Review Bids window is asked to repaint (refresh, when set).
void InstallAuctionPanel();
void SetReviewWindowRefresh(void (*refresh)());

} // namespace kestrix
