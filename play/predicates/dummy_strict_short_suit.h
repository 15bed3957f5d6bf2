#pragma once

#include "core/state.h"

namespace kestrix {

// Dummy's strictly shortest suit by its counted lengths (a void counts as
// 0); 0 when two or more share the shortest length.
i32 DummyStrictShortSuit();

} // namespace kestrix
