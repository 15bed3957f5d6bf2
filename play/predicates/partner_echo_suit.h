// The suit in which the partner of the seat on turn has echoed (played high
// then low), read from the first cards each seat played in each suit.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit where CurSeat's partner has played exactly two cards, the
// second lower than the first, and CurSeat still holds cards; 0 when none.
i32 PartnerEchoSuit();

} // namespace kestrix
