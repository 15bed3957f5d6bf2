// The first suit marked for the notrump slam's leads.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit marked in NTSlamSuitMarks, spades, hearts, clubs,
// diamonds; 0 when none.
i32 FirstNTSlamMarkedSuit();

} // namespace kestrix
