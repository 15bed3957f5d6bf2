// Small slam-bidding marks of the side to act: did partner bid 4NT, and the
// number of aces the side has shown.
#pragma once

#include "core/state.h"

namespace kestrix {

// True when the partner of the seat to act bid 4NT as one of the side's
// second to sixth bids.
bool PartnerBid4NT();
// Stores the number of aces or kings shown by the side of BidSeat.
void SetSideAcesShown(i32 count);
void SetSideKingsShown(i32 count);
// Reads the side's answer cells: the aces shown to its ace ask, and the
// kings-shown cell.
void SideAcesShown(i32& count);
void SideKingsShown(i32& count);
// Counts the aces (rank 13: the top card an ace) or kings (rank 12: the
// king first or second) of BidHand and stores them as the side's aces or
// kings shown; the count.
i32 CountAndShowHonours(i32 rank);
// The step (0, 1, 2) of the user's answer (HumanBid) above the strain of
// the last undoubled bid, the key-card ask; `otherwise` where the answer is
// none of the steps.
i32 UserAnswerStep(i32 otherwise);
// `strain` lies above the strain of the key-card answer recorded, the
// agreed strain skipped.
bool AboveKeycardStrain(WideChar strain);

} // namespace kestrix
