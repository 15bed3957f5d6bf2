// The longest suit nobody has named yet, for a new-suit call.
#pragma once

#include "core/state.h"

namespace kestrix {

// A suit none of the side's first bid, the side's last call and the
// opponents' first two bids has named, chosen by length (the higher-ranking
// of equal lengths): strain and decided, or decided false when no suit counts.
void UnbidSuitByLength(bool& decided, WideChar& strain);

} // namespace kestrix
