// Per-deal and per-rubber resets. All game memory is global and lives for
// the whole run, so each deal and each rubber starts by writing it back to a
// known state; the small clear routines each put back one record and are
// also called on their own by the start of play, the trick loop and the
// Replay Cards command.
#pragma once

#include "core/state.h"

namespace kestrix {

// The whole per-deal reset of the bidding and play state.
void ResetPerDealState();
// The double state of the call being made.
void ResetDoubleState();
// Every bidding-alert flag lowered.
void ClearAlertFlags();

// Play-state clears.
void ClearCurrentTrick();
void ClearPlayedCards();
void ClearAllTricks();
// The first plays of each seat and suit noted for the signal rules.
void ClearSignalCards();
void ClearLastTrickDrawn();
void ClearPlayCounts();
void ClearLongSuitMarksNS();
void ClearLongSuitMarksEW();

} // namespace kestrix
