// The interference rules: the opener's second call after partner's pass
// when the opponents have come in, and strong hands facing partner's bid.
#pragma once

#include "core/state.h"

namespace kestrix {

void OvercallInterferenceRules(i32 lenInSideLastSuit, bool preemptRulesNoCall, bool& done, bool& ownLevel,
                               bool& raiseMade, bool& callMade, bool& passWanted, WideChar& strain);

} // namespace kestrix
