// A seven-card fit half played with the side's middle cards still there.
#pragma once

namespace kestrix {

// On CurSuit: seven or more together, four or more cards played, and
// partner's or CurSeat's second card the ten or higher, or both top cards
// the ten or higher.
bool SevenFitSuitTenHeldLate();

} // namespace kestrix
