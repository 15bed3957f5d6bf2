#include "bidding/notrump/nt_opener_rebid.h"

namespace kestrix {

// Partner's four-level suit after our 2NT with jump transfers: built later.
void NTRebidFourLevelAfterTwoNT(TNTRebid&) {}

// The five-card, slam-invitation and defence-method groups: built later.
void NTRebidLastGroups(TNTRebid&) {}

} // namespace kestrix
