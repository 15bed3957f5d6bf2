// The preference or notrump choice of a later constructive round: with no
// agreed strain, a pass, the long suit, partner's second suit, notrump or
// the third bid's suit, by the lengths held in the side's suits.
#pragma once

#include "core/state.h"

namespace kestrix {

// Does nothing when the side has an agreed strain or no step applies. A
// bid sets `done` and `strain`; a pass sets `passWanted`.
void PreferenceOrNTChoice(bool& done, bool& passWanted, WideChar& strain);

} // namespace kestrix
