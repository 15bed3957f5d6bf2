// The side's long master suit while its short weak suit lacks the master.
#pragma once

namespace kestrix {

// CurSuit is a side suit marked long for CurSeat's side, CurSeat holds five
// or more of it headed by the master, partner one card at most, fewer than
// eight played; ShortWeakSuit is set, both hands hold it and the side lacks
// its master. Then the lead plan takes CurSuit with CurSeat. ChosenSuit is
// not set; CurSuit comes back.
bool LongMasterSuitWithWeakSuit();

} // namespace kestrix
