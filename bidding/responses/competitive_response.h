// The competitive response rules of the second call's completion and the
// raise of partner's minor.
#pragma once

#include "core/state.h"

namespace kestrix {

void CompetitiveResponseRules(i32 stopperCount, i32 lenInSideLastSuit, bool& done, bool& contF9, bool& ownLevel,
                              bool& raiseMade, WideChar& strain);
// The answer to partner's one-of-a-minor: the weak jump and 1NT under
// inverted minors, 1S or 1NT over an overcall, or the single or limit raise.
void MinorOpeningRaise(bool& done, bool& contF9, WideChar& strain);

} // namespace kestrix
