// Two fresh side suits without the side's master, one the leader was dealt
// three of opposite partner's two and one the other way round, the second
// cards below the jack: the alternative plan is partner's lead in the first
// and PlanLeadF is set. CurSuit comes back.
#pragma once

#include "core/state.h"

namespace kestrix {

bool TwoWeakSuitsPlan();

} // namespace kestrix
