#include "bidding/notrump/entries.h"

namespace kestrix {

// Its rules come with the notrump auctions: until then it decides nothing.
void NTOpenerAfterPenaltyDbl(bool&, bool&, WideChar&) {}

} // namespace kestrix
