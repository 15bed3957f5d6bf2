// The card a defender signals with in a suit: the card it plays when it
// follows without trying to win, or discards in a suit it wants to show.
#pragma once

namespace kestrix {

// With CurSeat the seat that plays and CurSuit the suit of the signal:
// CurCardIdx := the slot of the signal card, and Done set when one was
// chosen. High encourages (from the six to the jack), with the
// adjustments of the side's reverse signals ("RevSignF"). It may note
// CurSuit as CurSeat's own defence suit; it writes no other cursor.
void ChooseSignalCard(bool& Done);

} // namespace kestrix
