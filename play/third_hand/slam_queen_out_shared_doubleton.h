// A small slam in a suit, the queen of trumps out, a side suit of two
// cards in each hand without the master.
#pragma once

namespace kestrix {

// True when CurSuit is trumps in six of a suit, the queen of trumps is not
// accounted for and FindSharedSuitNoMaster finds another suit (ChosenSuit,
// left as found) in which CurSeat and its partner hold two cards each.
bool SlamQueenOutSharedDoubleton();

} // namespace kestrix
