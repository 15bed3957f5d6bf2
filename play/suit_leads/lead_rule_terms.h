// Short reads the suit-contract lead chains of this family share: the
// cards of the seat on lead (CurSeat) and its partner, the contract level,
// and the top-card lead that names no card from a suit the leader lacks.
#pragma once

#include "play/predicates/card_ranks.h"
#include "play/predicates/short_reads.h"

namespace kestrix::lead_terms {

inline char Level() { return ContractLevelChar(); }
inline i32 Mine(i32 s, i32 k) { return OwnRankChecked(s, k); }
inline i32 His(i32 s, i32 k) { return IsSeat(CurSeat) ? RankOf(PartnerOf(CurSeat), s, k) : 0; }
inline bool IHold(i32 s, i32 n) { return IsSeat(CurSeat) && HoldsAtLeast(CurSeat, s, n); }
inline bool HeHolds(i32 s, i32 n) { return His(s, n) != 0; }
inline bool HeIsVoid(i32 s) { return IsSuit(s) && !HeHolds(s, 1); }
inline bool IAmVoid(i32 s) { return !IHold(s, 1); }
// Any card of `s`; a suit of 0 (a plan suit cleared) is held by nobody.
inline bool IHoldSuit(i32 s) { return IsSuit(s) && IHold(s, 1); }
inline bool HeHoldsSuit(i32 s) { return IsSuit(s) && HeHolds(s, 1); }
inline bool HeHoldsExactly(i32 s, i32 n) { return IsSuit(s) && IsSeat(CurSeat) && HoldsExactly(PartnerOf(CurSeat), s, n); }

// The top card of `s`; no card is named from a suit the leader does not hold.
inline bool Top(i32 s, bool& Done)
{
    ChosenSuit = s;
    return DecideHeldTop(Done);
}

// Decided when the picker found a card; true then.
inline bool DecideIf(bool& Done, bool picked)
{
    if (picked) Done = true;
    return picked;
}

} // namespace kestrix::lead_terms
