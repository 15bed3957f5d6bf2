// Safe reads of the ranks the play rules compare: a seat's k-th card of a
// suit, the k-th highest card played in a suit, and whether a rank is held
// or played. A seat, suit or slot out of range reads as an empty slot
// (rank 0). "Holds rank r" looks at the thirteen slots of the row, so a
// row with an empty slot holds rank 0 and no row holds a negative rank:
// the rank walks rely on this at the bottom of a suit.
#pragma once

#include "core/state.h"

namespace kestrix {

inline i32 RankOf(i32 seat, i32 suit, i32 k)
{
    return IsSeat(seat) && IsSuit(suit) && k >= 1 && k <= 13 ? Hands[seat][suit][k].Rank : 0;
}

inline i32 PlayedRankOf(i32 suit, i32 k) { return IsSuit(suit) && k >= 1 && k <= 13 ? PlayedCards[suit][k].Rank : 0; }
// The rank is the king or the ace.
inline bool IsAceOrKing(i32 rank) { return rank == kKing || rank == kAce; }
// Two ranks, both cards, one directly above the other.
inline bool RanksTouch(i32 a, i32 b) { return a != 0 && b != 0 && (a == b + 1 || b == a + 1); }
// n or more cards of the suit played this deal (always so for n <= 0), and exactly n.
inline bool PlayedAtLeast(i32 suit, i32 n) { return n <= 0 || PlayedRankOf(suit, n) != 0; }
inline bool PlayedExactly(i32 suit, i32 n) { return PlayedAtLeast(suit, n) && !PlayedAtLeast(suit, n + 1); }

inline bool RowHoldsRank(const SuitSlots& row, i32 rank)
{
    if (rank < 0) return false;
    for (i32 k = 1; k <= 13; ++k)
        if (row[k].Rank == rank) return true;
    return false;
}

inline bool SeatHoldsRank(i32 seat, i32 suit, i32 rank)
{
    return IsSeat(seat) && IsSuit(suit) && RowHoldsRank(Hands[seat][suit], rank);
}

inline bool RankPlayedIn(i32 suit, i32 rank) { return IsSuit(suit) && RowHoldsRank(PlayedCards[suit], rank); }

// A seat holds at least n cards of a suit (its slot n is filled).
inline bool HoldsAtLeast(i32 seat, i32 suit, i32 n) { return RankOf(seat, suit, n) != 0; }
// A seat holds exactly n cards of a suit.
inline bool HoldsExactly(i32 seat, i32 suit, i32 n)
{
    return n == 0 ? RankOf(seat, suit, 1) == 0 : RankOf(seat, suit, n) != 0 && RankOf(seat, suit, n + 1) == 0;
}

} // namespace kestrix
