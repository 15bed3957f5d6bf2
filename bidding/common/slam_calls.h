// Calls and tests of the slam rules that the first-call, responder and
// two-bid rules share: the penalty double, a solid suit with a side A-K,
// and the three-card suit to bid.
#pragma once

#include "core/state.h"

namespace kestrix {

// Decided := true; the penalty mark; the double of the contract.
void MakePenaltyDouble(bool& decided);
// One suit headed A-K-Q-J and another with the king second.
bool SolidSuitWithSideAK();
// A three-card suit to bid; ' ' with found false when none.
WideChar PickThreeCardSuit(bool& found);

} // namespace kestrix
