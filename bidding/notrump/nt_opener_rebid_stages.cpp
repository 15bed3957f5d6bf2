#include "bidding/notrump/nt_opener_rebid.h"

namespace kestrix {

// The rules after partner's three- and two-level suit bids come later.
void NTRebidPartnersSuits(TNTRebid&) {}

} // namespace kestrix
