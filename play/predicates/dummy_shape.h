// The dummy's shape noted at the start of play, read by suit.
#pragma once

#include "core/state.h"

namespace kestrix {

// The dummy's length of a suit at the start of play (0 for no suit).
i32 DummyStartLenOf(i32 suit);

} // namespace kestrix
