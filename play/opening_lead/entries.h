// What the rules of the opening lead offer the other rule families and the
// dispatchers: the entries they call and the tests and notes they share.
#pragma once

#include "core/state.h"
#include <string>

namespace kestrix {

// Always ends with a card for the leader in CurSuit and CurCardIdx and
// Done set; it leaves the card unplayed.
void OpeningLeadLastRules(bool& Done);

} // namespace kestrix
