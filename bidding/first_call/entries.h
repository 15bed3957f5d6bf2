// The partnership's first call: the opening bids, the overcall decider and
// the other first calls over an enemy opening.
// What the other rule families and the dispatchers call: its deciders and
// hand-over points.
#pragma once

#include "core/state.h"

namespace kestrix {

// stopCount: the suits the hand stops as the caller counted them (only the
// gambling 3NT rule reads it). Makes one call, except when the level rule
// qualified a strain it could not bid (see the closing rules).
void DecideOvercall(i32 stopCount);

// The choice among the defences to an enemy 1NT by the side's convention
// card; makes at most one call and sets done when it made one.
void DefendAgainst1NT(bool& done, WideChar& strain);

// Makes the call of the seat to act. The parameter is the decider's own
// copy of the stopped-suit count: set on entry, never read from the caller.
void FirstCallDecider(i32& stopCount);

} // namespace kestrix
