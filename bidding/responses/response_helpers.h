// Small readings of the hand and the auction that the response rules share:
// card slots, the call-set tests, the owner of the contract and the levels
// written relative to the contract.
#pragma once

#include "core/auction_record.h"
#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/state.h"
#include "bidding/common/reads.h"

namespace kestrix {

// The hand holds n or more cards of the suit (slot n filled); a number
// outside 1..4 holds none.
inline bool Holds(i32 suit, i32 n) { return HandRank(suit, n) != 0; }
// The hand holds at most n cards of the suit.
inline bool AtMost(i32 suit, i32 n) { return HandRank(suit, n + 1) == 0; }
// The rank in a slot of a suit (0 for an empty slot or no suit).
// The hand's length in the suit of a strain letter (0 for notrump or none).
inline i32 StrainLen(WideChar strain) { return HandSuitLen(LetterToSuit(strain)); }

// A strain letter of a call that was made (c, d, h, p, s, t).
// A level character of a bid ('1'..'7').
inline bool IsBidLevel(WideChar l) { return l >= '1' && l <= '7'; }

// The contract is an undoubled bid of an opponent.
inline bool OppsContract()
{
    const WideChar by = Auction.Contract.By;
    return by != 'D' && by != 'Z' && by != BidLetter && by != PartnerLetter();
}
inline bool ContractBy(WideChar letter) { return Auction.Contract.By == letter; }

// This seat's call is already in the auction record: a rule made it this
// turn (the others have called since any earlier call of the seat).
inline bool CallAlreadyMade()
{
    const RecordedCall* last = LastRecordedCall();
    return last && last->By == BidLetter;
}

inline bool Is4432() { return !IsNot4432(); }

// NewLevel := the contract's level plus `steps`. Past the seven level no
// such bid exists: the call becomes a pass, as the level setters of the
// call maker do.
inline void SetLevelAboveContract(i32 steps)
{
    const i32 level = LevelOf(Auction.Contract) + steps;
    if (level > 7) {
        Auction.NewLevel = Auction.Contract.Level;
        PassChosenF = true;
        return;
    }
    Auction.NewLevel = static_cast<WideChar>('0' + level);
}

} // namespace kestrix
