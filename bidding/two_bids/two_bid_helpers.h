// Small readings shared by the two-bid rule sets.
#pragma once

#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/state.h"

namespace kestrix::two_bids {

inline const TCallRec& Contract() { return Auction.Contract; }
inline bool PartnerCallStands() { return Auction.Contract.By == PartnerLetter(); }
inline bool Is(const TCallRec& c, WideChar level, WideChar strain) { return c.Level == level && c.Strain == strain; }
inline bool NoBidder(const TCallRec& c) { return c.By == ' ' || c.By == 0; }
inline i32 Level(const TCallRec& c) { return LevelNum(c.Level); }
inline i32 Rank(i32 suit, i32 slot) { return IsSuit(suit) ? HandRank(suit, slot) : 0; }
inline i32 Len(i32 suit) { return IsSuit(suit) ? HandSuitLen(suit) : 0; }
inline i32 LenOf(WideChar strain) { return Len(LetterToSuit(strain)); }
inline bool IsKQJ(i32 rank) { return rank == kKing || rank == kQueen || rank == kJack; }
// The cards of the suit the cursor names (partner's suit), by slot.
inline i32 PartnerRank(i32 slot) { return Rank(CurSuit, slot); }
inline WideChar Raise(WideChar level) { return level; }
inline bool ContractDoubled() { return Auction.Contract.By == 'D'; }
inline bool ContractRedoubled() { return Auction.Contract.By == 'Z'; }
inline bool ByOpponentUndoubled()
{
    const WideChar by = Auction.Contract.By;
    return by != PartnerLetter() && by != BidLetter && by != 'D' && by != 'Z' && by != ' ' && by != 0;
}

} // namespace kestrix::two_bids
