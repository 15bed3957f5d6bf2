// Small readings shared by the two-bid rule sets.
#pragma once

#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/state.h"
#include "bidding/common/reads.h"
#include "bidding/common/auction_readings.h"

namespace kestrix::two_bids {

inline i32 Level(const TCallRec& c) { return LevelNum(c.Level); }
inline i32 LenOf(WideChar strain) { return LengthOf(LetterToSuit(strain)); }
inline bool IsKQJ(i32 rank) { return rank == kKing || rank == kQueen || rank == kJack; }
// The cards of the suit the cursor names (partner's suit), by slot.
inline i32 PartnerRank(i32 slot) { return RankAt(CurSuit, slot); }
inline WideChar Raise(WideChar level) { return level; }
inline bool ByOpponentUndoubled()
{
    const WideChar by = Auction.Contract.By;
    return by != PartnerLetter() && by != BidLetter && by != 'D' && by != 'Z' && by != ' ' && by != 0;
}

} // namespace kestrix::two_bids
