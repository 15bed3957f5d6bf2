// The defenders' leads at tricks 2 to 13 in suit contracts.
#pragma once

#include "core/state.h"

namespace kestrix {

void DefenderLeadRules(bool& Decided);

// The dummy holds a card of rank `rank` (not 0) in CurSuit.
bool DummyHoldsRank(i32 rank);
// CurSeat's partner has shown out of trumps.
bool PartnerShowedOutOfTrumps();

} // namespace kestrix
