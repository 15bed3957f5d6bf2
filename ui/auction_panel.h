// The auction panel on the table: its frame and seat headers, and the calls
// of the auction review list drawn into it.
#pragma once

#include "ui/review_list.h"

namespace kestrix {

// The empty panel with its headers, on the back buffer.
void DrawAuctionPanel();
// Redraws the calls of the current deal's list into the panel (back buffer).
void DrawTableAuction();
// The same for any list (the previous board's), into the panel.
void DrawAuctionCalls(const TReviewBidRec* head);
// Installs the review list's change handler: the panel is redrawn and an
// open Review Bids window is asked to repaint (refresh, when set).
void InstallAuctionPanel();
void SetReviewWindowRefresh(void (*refresh)());

} // namespace kestrix
