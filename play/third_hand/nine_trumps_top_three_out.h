// Nine or more trumps between the hands with the ace, king and queen out.
#pragma once

#include "core/state.h"

namespace kestrix {

// True when the side holds nine or more trumps, the ace, king and queen of
// trumps are still with the opponents and the jack and ten are not. CurSuit
// is put back.
bool NineTrumpsTopThreeOut();

} // namespace kestrix
