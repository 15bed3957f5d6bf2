// The second-call continuation: the last rule cascade of the second-call
// decider (strong hands without interference, raises over a two-level bid,
// and the groups that follow), and its nested helpers.
#pragma once

#include "core/state.h"

namespace kestrix {

// Chooses (Done, Strain, the level), asks for a pass (PassWanted) or makes
// the call itself (CallMade).
void SecondCallContinuation(i32 stopperCount, bool& done, bool& contF9, bool& ownLevel, bool& raiseMade,
                            bool& passWanted, bool& callMade, bool& ntOvercallAnswer, WideChar& strain);

// The hand's club honours are fewer than its diamond honours.
bool ClubHCPBelowDiamondHCP();

} // namespace kestrix
