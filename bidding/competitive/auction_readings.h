// Auction tests of the competitive bidding that the opening lead asks.
#pragma once

namespace kestrix {

// The second bid of BidSeat's side is 2D or has no bidder, Benjamin twos are
// on for the side and the side's first bid is in clubs.
bool SideSecondBidBenj2D();

} // namespace kestrix
