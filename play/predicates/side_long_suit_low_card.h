// The first side suit marked long for CurSeat's side where CurSeat's lowest
// card is below the ten: ChosenSuit. The cursors are untouched.
#pragma once

namespace kestrix {

bool SideLongSuitLowCard();

} // namespace kestrix
