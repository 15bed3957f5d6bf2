// Tests the declarer's ruffing choices ask: whether its trumps draw the
// opponents' last ones, and a fresh short suit where it holds the master.
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSeat's top trump is the master and its trumps, with partner's where
// they count, draw the one to three trumps the opponents still hold.
// CurSuit restored.
bool CanDrawLastTrumps();

// The first side suit, not trumps and not CurSuit nor ChosenSuit as on
// entry, untouched so far, where CurSeat holds three or more cards headed by
// the master, the side holds fewer than seven together and was not dealt
// both the ace and the king: ChosenSuit. CurSuit restored.
bool FindFreshMasterShortFitSuit();

} // namespace kestrix
