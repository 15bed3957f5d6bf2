// What the rules of the defenders' leads at tricks 2 to 12 of a suit
// contract offer the other rule families and the dispatchers: the entries
// they call and the tests and notes they share.
#pragma once

#include "core/state.h"

namespace kestrix {

void DefenderLeadRules(bool& Decided);

} // namespace kestrix
