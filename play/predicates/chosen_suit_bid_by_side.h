// Whether the side to play bid the suit in ChosenSuit.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

// ChosenSuit when CurSeat or its partner bid it (BidSuits), else 0.
i32 ChosenSuitBidBySide();

} // namespace kestrix
