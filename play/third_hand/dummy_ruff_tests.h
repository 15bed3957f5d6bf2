// Tests dummy's third-hand rules ask before a discard or a ruff early in a
// suit contract.
#pragma once

namespace kestrix {

// Partner's trumps are the side's long suit with the queen third, and
// partner holds only one side suit, where it lacks the master or holds it
// with more cards that are not all winners. CurSeat and CurSuit restored.
bool PartnerTrumpQueenSideLoser();

// The first side suit where CurSeat holds one or two cards, partner at most
// two, both still hold trumps, and neither CurSeat's top card nor partner's
// is a winner: ChosenSuit. CurSuit restored.
bool FindShortSuitNoWinnerBothTrumps();

} // namespace kestrix
