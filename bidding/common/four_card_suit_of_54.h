// The four-card suit of a 5-4 hand, for a rebid that shows the second suit.
#pragma once

#include "core/state.h"

namespace kestrix {

// With a 5-4 hand the letter of its four-card suit (spades, hearts,
// diamonds, clubs in that order) other than the strain of the side's last
// call; '0' otherwise.
WideChar FourCardSuitOf54();

} // namespace kestrix
