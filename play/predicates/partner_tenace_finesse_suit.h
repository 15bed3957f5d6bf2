// In `suit` partner's top card wins, its second card is two ranks lower with
// the card between still out, CurSeat holds a card below the ten and the
// right-hand opponent is out of the suit: FinesseSuit := suit. CurSuit
// restored.
#pragma once

#include "core/state.h"

namespace kestrix {

bool PartnerTenaceFinesseSuit(i32 suit);

} // namespace kestrix
