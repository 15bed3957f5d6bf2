// The Rule of Eleven applied to the card led: in fixed situations the card
// of the suit led the seat to play should play, and the master-suit finder
// the following rules share.
#pragma once

#include "core/state.h"
#include "play/second_hand/entries.h"

namespace kestrix {

// The first suit where CurSeat's top card is the master, skipping trumps
// and suits the left-hand opponent has shown out of unless `allSuits`; the
// suit examined on entry counts only when the top card there beats the
// card now winning. CurSuit restored.
bool FindMasterSuitToCash(bool allSuits);

} // namespace kestrix
