// ChosenSuit := CurSuit, then the first untouched suit with six together,
// ace and jack out, CurSeat's queen or higher over a card below the jack in
// at most two, partner's fourth card the seven, and a way to partner outside
// the suit: ChosenSuit := it (else it stays CurSuit). CurSuit restored.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindSixFitQueenDoubletonSuit();

} // namespace kestrix
