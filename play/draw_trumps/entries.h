// What the rules of drawing trumps offer the other rule families and the
// dispatchers: the trump-drawing chain and the trump leads around a planned
// suit, and the one test of theirs that other chains read.
#pragma once

#include "core/state.h"

namespace kestrix {

// The declaring side's trump-drawing chain: ChosenSuit, ChosenCardIdx and
// Done when it decides; it may end undecided. It hands the lead to the later
// lead rules and they to it, so its entry is bounded (lead_chain_depth.h).
void DrawTrumpRules(bool& Done);

// The trump leads around a planned suit: ChosenSuit, ChosenCardIdx and Done
// when a rule fires.
void TrumpLeadPlanRules(bool& Done);

// At a small slam, the leader's singleton in the suit its right-hand
// opponent overcalled, under partner's K-J. ChosenSuit := trumps on return,
// whatever the result.
bool SlamSingletonOvercallSuit();

} // namespace kestrix
