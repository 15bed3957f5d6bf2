// A side suit partner can ruff in which CurSeat holds the jack on top.
#pragma once

namespace kestrix {

// The first suit other than trumps in which partner is void but holds
// trumps, the ace has been played, the opponents hold the king and the
// queen, and CurSeat's top card is the jack: CurSuit and ChosenSuit := it,
// true. Not found: CurSuit restored, ChosenSuit unchanged.
bool FindJackSuitForPartnerRuff();

} // namespace kestrix
