// A test of CurSuit for the choice of a suit to set up.
#pragma once

namespace kestrix {

// Early in the play (CurSeat has played fewer than five cards) CurSeat holds
// two or more cards of CurSuit headed by the ten or higher, the side lacks
// its master, exactly one of the four top honours is out, and another suit
// is a marked long suit whose ace the opponents hold or a suit missing only
// the ace. CurSuit restored.
bool HonourSuitAndAceOutElsewhere();

} // namespace kestrix
