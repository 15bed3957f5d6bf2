// Finders of suits no card of which has been played yet, and the mark of a
// seat out of trumps. They set ChosenSuit and put CurSuit back.
#pragma once

#include "core/state.h"

namespace kestrix {

// A non-trump suit of exactly seven together: CurSeat three or more with
// the third below the ten, partner three or more headed by the queen or
// higher, the dealt hand's second card the queen or higher.
bool FindFreshSevenFitSuit();
// A non-trump suit where CurSeat holds two or more below the king, the
// dealt hand at most two, and partner two or more headed by the ace
// without the king.
bool FindFreshPartnerAceSuit();
// CurSeat is marked as shown out of trumps.
void MarkCurSeatOutOfTrumps();

} // namespace kestrix
