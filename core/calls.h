// Making a call: every computer call goes through these routines, which check
// it against the auction, raise it to a legal level, turn it into a pass when
// it cannot or should not stand, record it in the auction record and the deal
// state and show it in the auction review. They act for the seat to act
// (BidSeat / BidLetter) and its side.
#pragma once

#include "core/state.h"

namespace kestrix {

// A decider sets Auction.NewLevel (directly or with SetNextLevel /
// SetJumpLevel), optionally LevelFixedF, then calls MakeBid with the strain.
// PassChosenF tells afterwards whether the bid became a pass.
void MakeBid(WideChar& strain);
// Stores the strain, checks and raises the call and, when it stands, shows
// and records it; counts no round and sets no LastCaller.
void EnterBidStrain(WideChar strain);
void EnterSuitBid();
void EnterNotrumpBid();
// Shows "P" and records "0b " as the side's last call; the caller counts it.
void PassBid();
// Bookkeeping of a call entered outside MakeBid (a double, or EnterBidStrain).
void FinishCall();
// Legality check and level raise of the call under construction.
void CheckCallLevel();
void SetNextLevel();
void SetJumpLevel();

void StoreSideLastCall(TCallRec& call);
void StoreSideFirstBid();
void SaveLastBid();
void SaveDoubledContract(TCallRec& call);
void CountPass();
void ClearPassCount();
void RecordLastCaller();
void IncSideRound();
void ResetSideRound();
void StoreSideLastSuit(WideChar strain);
void RecordLastBidSide();
void StoreContractBidder();
void UpdateLastDoubler();

// The pass counter of a seat (1..4); what the end test and the guard read.

// Under Acol, the acting side's first response to its own strong opening:
// a strong two, or the game-forcing 2C (2D with Benjamin twos).
bool AcolStrongTwoResponse();
// The answer to the side's strong two when Acol is off: decides afresh.
void StrongTwoResponse(WideChar& strain, bool& done);

} // namespace kestrix
