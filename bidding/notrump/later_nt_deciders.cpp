#include "bidding/notrump/later_nt_deciders.h"

namespace kestrix {

// The round-2 decider of a notrump auction by its keys comes later.
void NTAuctionDecider() {}
// Opener's rebid by range in a notrump auction comes later.
void NTOpenerRebid() {}

} // namespace kestrix
