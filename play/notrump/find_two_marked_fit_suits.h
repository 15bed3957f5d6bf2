// Two suits marked long for the side: a seven-card fit the leader was
// dealt four of, and an eight-card fit it was dealt five of.
#pragma once

#include "core/state.h"

namespace kestrix {

// FirstSuit := the first suit marked long for the side with exactly seven
// cards together of which the dealt hand held four or more (marked for the
// side once found). True with ChosenSuit := the first other marked suit of
// eight or more together of which the dealt hand held five or more; false
// when either is missing. CurSuit restored.
bool FindTwoMarkedFitSuits(i32& FirstSuit);

} // namespace kestrix
