// A short side suit the side holds the master of, worth a plan when partner
// has a singleton the side holds the ace of: ChosenSuit := it and the plan
// is marked active. CurSuit comes back.
#pragma once

#include "core/state.h"

namespace kestrix {

bool ShortSuitWithMasterPlan();

} // namespace kestrix
