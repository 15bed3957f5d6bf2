// A short honour opposite partner's length (also asked as
// FindShortHonourOppositeLength): the first untouched suit with six
// together, ace and jack out, CurSeat's queen or king over a card below the
// jack in at most two, partner's fourth card the seven, and a way to partner
// outside the suit CurSuit is on: ChosenSuit := it (else as it was). CurSuit
// restored.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindSixFitQueenDoubletonSuit();

} // namespace kestrix
