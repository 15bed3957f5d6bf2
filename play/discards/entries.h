// What the rules of the discard choice of a seat that cannot follow, and
// the low-card, discard and ruff-or-discard rules of a seat that does not
// try to win the trick offer the other rule families and the dispatchers:
// the entries they call and the tests and notes they share.
#pragma once

#include "core/play_state.h"  // PlanSuits
#include "core/state.h"
#include "play/following/entries.h"

namespace kestrix {

// The ruff-or-discard rules' ruffing section and closing steps, tried when
// the first rules leave the card open.
void RuffingSectionRules(bool& Done);

// The closing steps: a defender's low ruff with one side suit left, a discard, or the low-card rules.
void TrumpTryClosingRules(bool& Done);

// The lowest-trump ruff after the ruffing section, with its adjustments.
void LowestTrumpRuffRules(bool& Done);

// The discard of a seat void in the suit led: ChosenSuit and ChosenCardIdx; false when it found none.
bool ChooseDiscard();

// Set by the defenders' lead rules when the suit led is to be kept marked
// through the discard search.
extern bool DefLeadMarkF;

// A seat that does not try to win the trick: a low card, the doubleton echo or a discard.
void LowCardOrDiscardRules(bool& Done);

// Whether a seat void in the suit led ruffs, over-ruffs or discards.
void TrumpOrDiscardRules(bool& Done);

// Discards by the discard choice and plays the card; true when it found one.
inline bool DiscardAndPlay(bool& Done) { if (!ChooseDiscard()) return false; PlayChosenCard(Done); return true; }

} // namespace kestrix
