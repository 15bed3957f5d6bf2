// The first suit other than CurSuit, marked long for the side, where
// partner's single card is a sure winner, partner the shorter hand and
// CurSeat's top card the ten or higher: ChosenSuit := it. CurSuit restored.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindLongSuitPartnerSingleWinner();

} // namespace kestrix
