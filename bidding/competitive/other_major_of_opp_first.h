// The major the opponents did not open.
#pragma once

#include "core/state.h"

namespace kestrix {

// 'h' when the opponents' first bid is in spades, otherwise 's'.
WideChar OtherMajorOfOppFirst();

} // namespace kestrix
