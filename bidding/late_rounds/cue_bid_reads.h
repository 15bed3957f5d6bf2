// Reads of the later rounds' cue-bid rules: the ace in the one suit still
// uncued, and the game level for a strain.
#pragma once

#include "core/state.h"

namespace kestrix {

// When exactly one suit is still uncued and the hand's top card in it is
// the ace: that suit's letter; else 'b'.
WideChar AceInSoleUncuedSuit();

// Writes the game level of the strain into the call under construction:
// 4 for a major, 3 for notrump, 5 otherwise.
void GameLevelForStrain(WideChar strain);

} // namespace kestrix
