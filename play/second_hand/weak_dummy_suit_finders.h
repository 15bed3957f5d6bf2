// Suit finders a defender over the dummy's lead asks in notrump: its own
// honour suits the auction left alone and the dummy holds weakly.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit other than `excludeSuit`, none of it played, where the
// dummy's top card is the ten or lower and CurSeat holds four or more with
// the jack or higher second under a top card that is not the ace:
// ChosenSuit := it.
bool FindTwoHonourSuitOverWeakDummy(i32 excludeSuit);
// The first suit not named in the auction where CurSeat's top card is
// `rank` over a second card of the ten or lower, at most one card of it is
// played, and the dummy holds two or more headed by the ten or lower:
// ChosenSuit := it.
bool FindUnbidSuitTopRank(i32 rank);

} // namespace kestrix
