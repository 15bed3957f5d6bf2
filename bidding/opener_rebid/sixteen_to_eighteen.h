// The rebid of a hand with 16 to 18 total points, split over two files:
// the first rules and the new-suit block's first rules, then the block's
// later rules and the rules that run when the block was not entered.
#pragma once

#include "bidding/opener_rebid/not_two_over_one.h"
#include "bidding/first_call/entries.h"  // ContractDoubled
#include "core/auction_position.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

// The block's later rules; true when one applied.
bool NewSuitBlockLaterRules(RebidState& r);
// The section's rules when the new-suit block was not entered.
void SixteenToEighteenWithoutNewSuit(RebidState& r);

namespace sixteen_terms {

inline void JumpBy(i32 n) { Auction.NewLevel = static_cast<WideChar>(Auction.Contract.Level + n); }
inline bool TheyBid(const RebidValues& v) { return v.OppFirst.By != ' '; }
inline i32 LastCallSuit() { return CurSuit; }  // left on the last call's suit by the entry
inline bool KingOnTopOfLastSuit() { return RankAt(CurSuit, 1) == kKing || RankAt(CurSuit, 2) == kKing; }

} // namespace sixteen_terms

} // namespace kestrix
