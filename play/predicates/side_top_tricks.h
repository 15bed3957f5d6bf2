// Counts and finders over the top cards of CurSeat's side.
#pragma once

#include "core/state.h"

namespace kestrix {

// The sure top tricks of CurSeat's side: two for each ace-king between the
// hands, one for each ace without the king beside it.
i32 CountSideAceKingTricks();
// Of the four suits, exactly three are held solid by the side (ace, king
// and queen) or are suits CurSeat is void in: ChosenSuit := the fourth,
// true. CurSuit comes back.
bool SingleSuitWithoutAKQ();

} // namespace kestrix
