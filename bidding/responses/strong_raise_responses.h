// Responder's strong hands and raises over partner's bid: the ace ask, Jacoby
// 2NT, jump raises, jump shifts and forcing new suits, balanced notrump
// answers, two-over-one, Drury, and the raises with support.
#pragma once

#include "core/state.h"

namespace kestrix {

// Chooses the call (Done, Strain, the level) and leaves its entry to the caller.
void StrongHandAndRaiseResponses(i32 stopperCount, bool& done, bool& raiseMade, bool& ntOvercallAnswer,
                                 bool& ownLevel, WideChar& strain);

} // namespace kestrix
