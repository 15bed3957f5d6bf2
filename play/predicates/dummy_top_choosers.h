// Suits in which CurSeat's top card beats a weak dummy holding: dummy's top
// card not the ace and not the master, its second card below the ten. The
// finders look at the dummy with CurSeat moved onto it and put CurSeat and
// CurSuit back; ChosenSuit is written only when a suit is found.
#pragma once

namespace kestrix {

// The first such suit that CurSeat holds with a top card above dummy's.
bool FindSuitTopAboveDummy();

// As FindSuitTopAboveDummy, passing over the ChosenSuit it was called with
// and wanting dummy to hold at most two cards of the suit.
bool FindSuitTopAboveShortDummy();

// With N the cards of CurSuit played plus BidSeat's held length of it, and
// D dummy's counted length of ChosenSuit: the first other suit that CurSeat
// holds, dummy's counted length at most D, N above D and at least the
// cards known in that suit (13 when CurSeat holds it and partner has shown
// out, else its cards played plus BidSeat's held length), whose dummy
// holding is weak as above.
bool FindShorterDummySuitTopAbove();

} // namespace kestrix
