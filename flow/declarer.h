// Who declares the final contract: the player of the contract side who
// first named its strain, read from the auction's calls; and the older
// search of the call cells the bidding recorded, for rules that ask it.
#pragma once

#include "core/state.h"

namespace kestrix {

// Sets Auction.DeclarerSeat and DummyLetter from the auction's calls;
// BidSeat is left at the contract bidder's seat.
void DecideDeclarer();
// Decides from the side's recorded cells whether the contract bidder
// (BidLetter) declares; sets DummyLetter and returns the declarer's letter.
// Where it differs from the auction's calls, DecideDeclarer follows the calls.
WideChar FindDeclarer(WideChar& Letter, bool& BidderIsDeclarer);
// The suit a transfer bid shows: 'd' -> 'h', 'h' -> 's', 's' -> 'c',
// 't' -> 'd', anything else 'b'.
WideChar TransferTarget(WideChar strain);

} // namespace kestrix
