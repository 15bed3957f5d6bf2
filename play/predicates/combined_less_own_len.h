// The side's combined count of CurSuit (ChosenSuit with the flag) at the
// start of play less the leader's cards of it now.
#pragma once

#include "core/state.h"

namespace kestrix {

i32 CombinedMinusOwnLen(bool useChosen);

} // namespace kestrix
