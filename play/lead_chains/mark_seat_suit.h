// Notes that CurSeat led CurSuit.
#pragma once

namespace kestrix {

// Nothing for a cursor outside the seats or suits.
void MarkSeatSuit();

} // namespace kestrix
