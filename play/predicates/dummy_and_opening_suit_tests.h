// The defenders' tests on the dummy's suits, the auction and the opening
// lead's suit, read for the seat on lead (CurSeat) and CurSuit.
#pragma once

#include "core/state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// In CurSuit the leader holds the ace, the queen second and a third card.
inline bool HoldsAceQueenThird()
{
    return OwnRank(CurSuit, 1) == kAce && OwnRank(CurSuit, 2) == kQueen && OwnHoldsAtLeast(CurSuit, 3);
}

} // namespace kestrix
