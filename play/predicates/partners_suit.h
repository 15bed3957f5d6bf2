// The suit the leader's partner showed in the auction.
#pragma once

namespace kestrix {

// CurSuit := the suit partner showed (by its bids after a take-out double,
// a Michaels bid, Stayman, the call the opponents doubled, or else its
// first bid), the side's agreed suit when that gives none. Only 1..4 name
// a suit: a notrump strain gives 0, a blank one -1; CurSuit may also be
// left as it was.
void FindPartnersSuit();

} // namespace kestrix
