// Reads of the dummy's cards for the defender on lead: whether it can follow
// or ruff, its shortest suit as dealt, and its top run of CurSuit against the
// leader's top card.
#pragma once

#include "core/state.h"

namespace kestrix {

// The dummy holds s, or holds no trump to ruff it with.
bool DummyFollowsOrHasNoTrumps(i32 s);
// The dummy's strictly shortest suit as dealt; 0 when two or more tie.
i32 DummyStartStrictShortSuit();

// The dummy's touching cards of CurSuit from its top (two or more, or a lone
// ace) all rank above CurSeat's top card there; NextRank is the dummy's card
// just below the run (0 when none).
bool DummyTopRunAboveLeader(i32& NextRank);

} // namespace kestrix
