// The opponents hold exactly `n` cards of `suit`: the cards of it played and
// the side's present cards make 13 - n. Reads only.
#pragma once

#include "core/state.h"

namespace kestrix {

bool OppsHoldExactlyIn(i32 n, i32 suit);

} // namespace kestrix
