// The slam try of a strong hand with a suit agreed: a cue bid of a suit
// whose ace it holds, or the game raise.
#pragma once

#include "core/state.h"

namespace kestrix {

// Chooses only; the caller makes the bid. `strain` is the cue bid found by
// the ace-control picker ('0' none). A cue that would rank below the
// contract while their right-hand player has not just passed is not made:
// cueShown and the pass wish are set. Otherwise the level is '5' when the
// cue found is the agreed suit itself, else the cheapest; a cue found is
// marked (cueMarked); with a suit agreed, no cue found and no pass wished,
// four of the agreed suit. `decided` is always set.
void AceCueOrGameRaise(bool& decided, bool& cueShown, bool& cueMarked, WideChar& strain);

} // namespace kestrix
