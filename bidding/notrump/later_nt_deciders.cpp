#include "bidding/notrump/later_nt_deciders.h"

namespace kestrix {

// The round-2 decider of a notrump auction by its keys comes later.
void NTAuctionDecider() {}

} // namespace kestrix
