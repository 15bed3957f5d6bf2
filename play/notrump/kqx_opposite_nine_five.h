// CurSeat's queen-second holding opposite partner's long nine-second suit.
#pragma once

namespace kestrix {

// On CurSuit: CurSeat holds three or more with the queen second, partner
// five or more with the nine second, and the opponents hold the ace and
// the jack.
bool KQxOppositeNineFive();

} // namespace kestrix
