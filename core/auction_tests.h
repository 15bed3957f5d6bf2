// Tests that combine the hand or the contract with the auction: whether the
// current bid already reaches game, and the trick score of the contract it
// is judged by.
#pragma once

#include "core/state.h"

namespace kestrix {

// The contract is a game, or completes one with the side's part score after
// partner raised the seat's strain. Clears GameBidF and sets TrickScore.
bool IsGameReached();
// The strain of the side's bid made two bids ago, by the side's round
// counter (' ' when there is none); First and Third receive the side's
// first and third bids.
WideChar SideBidStrainByRound(TCallRec& first, TCallRec& third);
// Partner's last call names the strain the seat bid two bids ago.
bool PartnerRaisedOwnStrain();
// Trick value of the contract's level and strain.
i32 ContractTrickValue();
// TrickScore := the contract's trick value times the doubling factor (0
// during a replayed board).
void ComputeTrickScore();

} // namespace kestrix
