// How far the play has gone and what the opponents led last.
#pragma once

#include "core/state.h"

namespace kestrix {

// Some seat has played eight or more cards.
bool AnySeatPlayedEight();

// The suit of the card last led (LedCdCopy) when the opponents led it and
// CurSeat still holds the suit; 0 otherwise.
i32 OppLedSuitStillHeld();

} // namespace kestrix
