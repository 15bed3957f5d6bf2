// The Blackwood asker's call after partner's DOPI answer to interference.
#pragma once

#include "core/state.h"

namespace kestrix {

// The agreed strain at the cheapest level, or a pass when partner doubled
// and the agreed strain ranks below their suit; clears the DOPI mark.
void ContinueAfterDOPIAnswer(bool& decided, bool& passNowF, WideChar& strain);

} // namespace kestrix
