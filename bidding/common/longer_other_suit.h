// The longer of the two suits the opponents' first bid and the side's second
// bid leave over.
#pragma once

#include "core/state.h"

namespace kestrix {

// Sets `found` and returns the longer of the two suits that are neither the
// opponents' first-bid strain nor the side's second-bid strain (the higher
// one when they are as long); 'b' when either strain is no suit or both
// name the same suit.
WideChar LongerOtherSuit(bool& found);

} // namespace kestrix
