// Reads of the later rounds' cue-bid rules: the game level for a strain.
#pragma once

#include "core/state.h"

namespace kestrix {

// Writes the game level of the strain into the call under construction:
// 4 for a major, 3 for notrump, 5 otherwise.
void GameLevelForStrain(WideChar strain);

} // namespace kestrix
