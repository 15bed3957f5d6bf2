// The words every rule group of the declaring side's first notrump lead
// cascade uses about the leader's and partner's holdings, the plan suit and
// the contract level. Reads only.
#pragma once

#include "core/state.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/predicates/short_reads.h"

namespace kestrix::init2 {

// The leader's and partner's k-th card of s; 0 for an empty slot or no suit.
inline i32 Own(i32 s, i32 k) { return OwnRankChecked(s, k); }
inline i32 Part(const TNTInit2Frame& f, i32 s, i32 k)
{
    return IsSuit(s) && IsSeat(f.Partner) && k >= 1 && k <= 13 ? RankOf(f.Partner, s, k) : 0;
}
inline bool OwnHolds(i32 s, i32 n = 1) { return IsSuit(s) && OwnHoldsAtLeast(s, n); }
inline bool PartHolds(const TNTInit2Frame& f, i32 s, i32 n = 1)
{
    return IsSuit(s) && IsSeat(f.Partner) && HoldsAtLeast(f.Partner, s, n);
}
inline bool OwnExactlyOne(i32 s) { return OwnHolds(s) && !OwnHolds(s, 2); }
inline bool PartExactlyOne(const TNTInit2Frame& f, i32 s) { return PartHolds(f, s) && !PartHolds(f, s, 2); }
inline bool PartExactlyTwo(const TNTInit2Frame& f, i32 s) { return PartHolds(f, s, 2) && !PartHolds(f, s, 3); }
// The plan suit; it is a suit only when above 0 (-1, no five-card suit,
// means no plan suit, as 0 does).
inline i32 Plan() { return PlanSuits[0]; }
inline bool PlanIsSuit() { return Plan() > 0 && IsSuit(Plan()); }
inline char Level() { return ContractLevelChar(); }

} // namespace kestrix::init2
