// Lead services the mid-play and trump-plan leads call that are being built
// beside them; each has an empty stand-in (pending_<name>.cpp) until it lands.
#pragma once

#include "core/state.h"

namespace kestrix {

void CashAndRuffLeadRules(bool& Done);

} // namespace kestrix
