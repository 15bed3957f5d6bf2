// A suit other than the one in hand where CurSeat holds the master.
#pragma once

namespace kestrix {

// The first suit, spades to diamonds and trumps among them, where CurSeat's
// top card is the master; with `skipCurSuit` the CurSuit of entry is passed
// over. ChosenSuit := it. CurSuit restored.
bool FindOtherMasterSuit(bool skipCurSuit);

} // namespace kestrix
