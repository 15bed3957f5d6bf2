// The first suit where partner holds exactly two cards with the queen or
// higher second, CurSeat holds a card and was dealt the queen or higher on
// top, no card queen or higher played, three of A-K-Q dealt to the side and
// seven or more together: ChosenSuit := it. CurSuit restored.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindPartnerHonourPairSevenFit();

} // namespace kestrix
