// CurSeat's master with its second card three ranks below: one of the two
// ranks between has gone and the other is with the opponents.
#pragma once

namespace kestrix {

// CurSuit := the suit led (kept). False in a suit contract whose trumps are
// not all accounted for, when CurSeat's top card is not the master, its
// second card is not exactly three ranks below it, or the opponents can
// defeat the contract with one more trick; otherwise true when one of the
// two ranks between has been played and the other is not accounted for.
bool TopMasterGapCardOut();

} // namespace kestrix
