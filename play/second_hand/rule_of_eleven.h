// The Rule of Eleven applied to the card led: in fixed situations the card
// of the suit led the seat to play should play, and the master-suit finder
// the following rules share.
#pragma once

#include "core/state.h"

namespace kestrix {

// True when one of the situations holds; in most of them the card is
// already in the cursors (CurSuit = the suit led) and WinningCard is up to
// date, in two of them no card is taken and the caller commits.
bool RuleOfElevenCardChoice();

// The first suit where CurSeat's top card is the master, skipping trumps
// and suits the left-hand opponent has shown out of unless `allSuits`; the
// suit examined on entry counts only when the top card there beats the
// card now winning. CurSuit restored.
bool FindMasterSuitToCash(bool allSuits);

} // namespace kestrix
