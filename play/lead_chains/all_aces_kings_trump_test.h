// A slam position where the leader holds every ace and king and the trump
// count settles whether the declaring side's second chain stops.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

// mode 1: three trumps gone with the queen still out; mode 2: six gone,
// the leader's king second and the queen the highest played. CurSuit is
// restored.
bool AllAcesKingsTrumpTest(i32 mode);

} // namespace kestrix
