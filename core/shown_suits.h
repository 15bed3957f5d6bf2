// The suits the auction has named naturally, as marked in SideShownSuits for
// the reads of both the bidding and the play.
#pragma once

namespace kestrix {

// Marks the suits named naturally in the auction in SideShownSuits.
void MarkSuitsShownBySide();

} // namespace kestrix
