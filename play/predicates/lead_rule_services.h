// The one-side-suit plan that makes the contract with trumps, for the
// declaring side's lead chains.
#pragma once

#include "core/state.h"

namespace kestrix {

// The cards of ChosenSuit left out of CurSeat's hand are one (or two with
// partner's top two trumps winners) and CurSeat's trumps with that suit
// make the contract: the suit is recorded as the declaring side's plan.
bool ChosenSuitAndTrumpsMakeContract();

} // namespace kestrix
