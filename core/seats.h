// Seats, suits and the seat to act: the conversions between seat numbers and
// letters and between suit numbers and strain letters, partners, the routines
// that make a seat the seat to act, and the dummy and declarer of a contract.
#pragma once

#include "core/state.h"

namespace kestrix {

// The opponents' call this side doubled for take-out (written by the
// take-out double rules); read when forecasting the declarer.
extern TCallRec DbledCall;

// The letter conversions (LetterToSeat, SeatToLetter, SuitToLetter,
// LetterToSuit) are in core/vocabulary.h.

// Partner of the cursor CurSeat (a number).
i32 PartnerSeat();
// Partner of the seat to act BidSeat (a letter).
WideChar PartnerLetter();

// Make a seat the seat to act: BidLetter, BidSeat and EvalSeat, the East
// turn flag and the user's error count. They do not load the hand.
void SetBidSeatN();
void SetBidSeatE();
void SetBidSeatS();
void SetBidSeatW();

// Dummy and declarer.
i32 DummySeat();
bool BidSeatIsDefender();
void SetDummyFromContract(bool bidderIsDeclarer, WideChar& declarer);
void SetDummyFromDoubledContract(bool bidderIsDeclarer, WideChar& declarer);
WideChar ProspectiveDeclarer();
bool PartnerWouldLead();
// The (prospective) declarer named `suit` in one of the opponents' four
// recorded bids, and it is not the contract's strain; a 2C bid of a side
// that plays weak twos does not count.
bool DeclBidSideSuit(i32 suit);

} // namespace kestrix
