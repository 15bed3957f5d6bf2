// CurSeat's lowest card of the ten or higher in ChosenSuit.
#pragma once

namespace kestrix {

// ChosenCardIdx := the slot of CurSeat's lowest card of ChosenSuit that is
// the ten or higher; false (nothing changed) when there is none.
bool PickLowestTenPlusInChosen();

} // namespace kestrix
