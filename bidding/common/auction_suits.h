// The suits the opponents have bid naturally, as the opening lead and the
// defenders' rules test them (AuctionSuit1..AuctionSuit4).
#pragma once

namespace kestrix {

// Fills AuctionSuit1..AuctionSuit4 (0 = none) from the opponents' bids, as
// seen by the seat to act: conventional calls (Stayman, transfers, strong
// and weak twos, ace asks, Drury, fourth suit) do not show their strain.
void CollectOppBidSuits();

} // namespace kestrix
