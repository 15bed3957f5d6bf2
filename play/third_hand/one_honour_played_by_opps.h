// Of the three highest cards played in ChosenSuit, exactly one is an honour
// (the queen or higher) that an opponent of CurSeat played.
#pragma once

#include "core/state.h"

namespace kestrix {

bool OneHonourPlayedByOpps();

} // namespace kestrix
