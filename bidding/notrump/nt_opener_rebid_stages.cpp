#include "bidding/notrump/nt_opener_rebid.h"

namespace kestrix {

// The interference, Lebensohl and weak-notrump tree comes later.
void NTRebidStageATree(TNTRebid&) {}
// The opener's fallbacks come later.
void NTRebidStageB(TNTRebid&) {}
// Stage C: its first rules (the later rounds after a completed transfer
// and high interference) come later; the Stayman answers follow, else the
// rules after partner's suit bids.
void NTRebidStageC(TNTRebid& v)
{
    if (v.StaymanUsed) NTRebidAfterStayman(v);
    else NTRebidPartnersSuits(v);
}
// The rules after partner's three- and two-level suit bids come later.
void NTRebidPartnersSuits(TNTRebid&) {}

} // namespace kestrix
