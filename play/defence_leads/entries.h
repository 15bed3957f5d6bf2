// What the rules of the defenders' leads at tricks 2 to 12 of a suit
// contract offer the other rule families and the dispatchers: the entries
// they call and the tests and notes they share.
#pragma once

#include "core/state.h"

namespace kestrix {

// The defenders' lead at tricks 2 to 12 of a suit contract.
void DefenderLeadRules(bool& Decided);
// The first side suit, not AvoidSuit, where the dummy holds cards and the
// leader's second card beats the dummy's top: ChosenSuit and ChosenCardIdx.
bool FindSuitAboveDummyTop();

} // namespace kestrix
