// The longer of the two suits that neither the opponents' first bid nor the
// side's second bid named.
#pragma once

#include "core/state.h"

namespace kestrix::fourth_call {

// Sets `found` and returns that suit's letter, the higher-ranking with equal
// lengths; 'b' (found left alone) when either bid names no suit or both
// name the same one.
WideChar LongerOtherSuit(bool& found);

} // namespace kestrix::fourth_call
