// The opener's rebid when an opponent made a Michaels cue bid over the
// side's opening: over a minor and over a major. Each builds a call
// (Decided, Strain, Auction.NewLevel) or asks for a pass (PassWanted);
// a double or an ace ask is made inside.
#pragma once

#include "core/state.h"

namespace kestrix {

void RebidOverMichaelsMinor(bool& decided, bool& passWanted, WideChar& strain);
void RebidOverMichaelsMajor(bool& decided, bool& passWanted, WideChar& strain);

} // namespace kestrix
