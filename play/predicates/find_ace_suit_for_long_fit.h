// A fresh side suit of nine together: CurSeat's ace beside partner's long
// weak holding.
#pragma once

namespace kestrix {

// The first suit other than trumps in which CurSeat's top card is the ace,
// its dealt hand held three or more cards, partner holds six or more
// headed below the queen, no card has been played, the combined count is
// exactly 9 and the opponents hold the king and the queen: ChosenSuit :=
// it, true. CurSuit restored.
bool FindAceSuitForLongFit();

} // namespace kestrix
