// Two side suits, each with fewer than five cards played and held by both
// hands, one with a combined count of four and one under six, that dummy
// held two of at the start of play, without the side's master in either.
// Sets nothing; CurSuit comes back.
#pragma once

#include "core/state.h"

namespace kestrix {

bool TwoShortWeakSuits();

} // namespace kestrix
