// Short reads of the later rounds' deciders: the contract's level and
// strain, the seat's own pass or call just made, and the aces and kings held.
#pragma once

#include "core/auction_record.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/state.h"

namespace kestrix {

inline bool ContractIs(WideChar level, WideChar strain) { return Auction.Contract.Level == level && Auction.Contract.Strain == strain; }
inline bool ContractByPartnerIs(WideChar level, WideChar strain)
{
    return Auction.Contract.By == PartnerLetter() && ContractIs(level, strain);
}

// The newest call of the review list is the seat to act's pass.
inline bool SeatJustPassed()
{
    const RecordedCall* last = LastRecordedCall();
    return last && last->By == BidLetter && last->Level == 'P';
}

// The seat has called in this turn: the newest call is its own.
inline bool CalledThisTurn()
{
    const RecordedCall* last = LastRecordedCall();
    return last && last->By == BidLetter;
}

// Either side's slam stage is the one given.
inline bool EitherSideSlamStageIs(WideChar stage)
{
    return DealState.SlamStageNS == stage || DealState.SlamStageEW == stage;
}

// The aces and the kings the hand holds, counted without moving the
// examined suit.
inline i32 AcesHeld()
{
    CursorScope keep(CurSuit);
    return CountHonoursOfRank(kAce);
}
inline i32 KingsHeld()
{
    CursorScope keep(CurSuit);
    return CountHonoursOfRank(kKing);
}

} // namespace kestrix
