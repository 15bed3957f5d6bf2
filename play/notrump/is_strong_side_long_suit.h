// A long suit of the side backed by its top honours.
#pragma once

#include "core/state.h"

namespace kestrix {

// `suit` is marked long for the side and the side was dealt three or more
// of its ace, king and queen. CurSuit restored.
bool IsStrongSideLongSuit(i32 suit);

} // namespace kestrix
