// The first suit marked long for the side where partner's queen or higher
// tops at most two cards, CurSeat's top card is the queen or higher, no card
// is played, the opponents hold jack and ten, eight or more together and an
// entry outside: ChosenSuit and the plan suit := it, the plan active. CurSuit
// restored.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindLongHonourSuitTenOut();

} // namespace kestrix
