// Shared reads of the play rules.
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSeat's left-hand opponent has shown out of trumps.
bool LhoShowedOutOfTrumps();

// The first non-trump suit with at most one card played where CurSeat and
// partner hold three or more each (the third below the jack) and one holds
// the king second or both hold the king or ace on top: ChosenSuit.
bool FindFreshSuitSideKings();

// CurSeat's and partner's top cards of CurSuit continue, together, the run
// of played cards from the ace (or partner's ace).
bool SideCardsContinueRun();

// The partner of the seat of the last trick's winner; 0 when none is noted.
i32 PartnerOfMemoWinner();

} // namespace kestrix
