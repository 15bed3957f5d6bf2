// The notrump responder's later rules over partner's one-level notrump,
// tried near the end of the responder's cascade when none of its own rules
// has decided; some also serve the next call after a completed transfer.
// They build the call (NewLevel and Strain) or ask for a pass; the caller's
// closing step makes it.
#pragma once

#include "core/state.h"

namespace kestrix {

void NT1ResponderLateRules(bool& decided, bool& passWanted, WideChar& strain);

} // namespace kestrix
