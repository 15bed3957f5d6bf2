// Responder's answer to partner's one-level opening (constructive hands,
// competitive notrump, raises and their corrections, and the answers by
// partner's suit), and the competitive response rules with the raise of
// partner's minor.
#pragma once

#include "core/state.h"

namespace kestrix {

// Decides (Done, Strain, the level and marks), asks for a pass
// (ResponsePass), or leaves Done false.
void OneLevelOpeningResponse(i32 stopperCount, i32 lenInSideLastSuit, bool& contF9, bool& done, bool& responsePass,
                             bool& ownLevel, WideChar& strain);

} // namespace kestrix
