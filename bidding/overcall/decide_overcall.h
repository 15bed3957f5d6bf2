// The overcall decider: the call of a computer seat whose opponents have
// opened (suit, jump and preemptive overcalls, notrump overcalls and the
// unusual notrump, cue bids, take-out and penalty doubles, the defences to
// an enemy 1NT, or a pass). It makes the call itself.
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

} // namespace kestrix
