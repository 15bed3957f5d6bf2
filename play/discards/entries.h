// What the rules of the discard choice of a seat that cannot follow, and
// the low-card, discard and ruff-or-discard rules of a seat that does not
// try to win the trick offer the other rule families and the dispatchers:
// the entries they call and the tests and notes they share.
#pragma once

#include "core/state.h"
#include "core/play_state.h"  // PlanSuits
#include "play/following/entries.h"

namespace kestrix {

// The ruff-or-discard rules' ruffing section and closing steps, tried when
// the first rules leave the card open.
void RuffingSectionRules(bool& Done);

void TrumpTryClosingRules(bool& Done);

// The lowest-trump ruff after the ruffing section, with its adjustments.
void LowestTrumpRuffRules(bool& Done);

bool ChooseDiscard();

void LowCardOrDiscardRules(bool& Done);

void TrumpOrDiscardRules(bool& Done);

// Discards by the discard choice and plays the card; true when it found one.
inline bool DiscardAndPlay(bool& D) { if (!ChooseDiscard()) return false; PlayChosenCard(D); return true; }

} // namespace kestrix
