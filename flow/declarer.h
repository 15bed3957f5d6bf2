// Who declares the final contract: the player of the contract side who
// first named its strain, read from the call cells the bidding recorded.
#pragma once

#include "core/state.h"

namespace kestrix {

// Sets Auction.DeclarerSeat and DummyLetter; BidSeat is left at the
// contract bidder's seat.
void DecideDeclarer();
// Decides whether the contract bidder (BidLetter) declares; sets DummyLetter
// and returns the declarer's letter.
WideChar FindDeclarer(WideChar& Letter, bool& BidderIsDeclarer);
// The suit a transfer bid shows: 'd' -> 'h', 'h' -> 's', 's' -> 'c',
// 't' -> 'd', anything else 'b'.
WideChar TransferTarget(WideChar strain);

} // namespace kestrix
