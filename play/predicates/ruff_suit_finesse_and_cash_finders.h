// Small suit finders of the declaring side's cash-and-ruff leads: a finesse
// toward partner's A-J-10, a master to cash where an opponent has shown out,
// and whether the leader is down to trumps and the chosen suit.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first side suit in which partner's top three cards are the ace, jack
// and ten, CurSeat holds two or more cards, the king and queen are both
// with the opponents and the side holds fewer than nine cards together:
// FinesseSuit and ChosenSuit := it. CurSuit restored.
bool FindAJTenFinesseSuit();

// The first suit, not ShortWeakSuit, ChosenSuit nor trumps, in which
// CurSeat holds the master with no queen third, an opponent has shown out,
// partner's card at its counted length is below the ten, and nothing has
// been played there (or one card, with either hand down to one):
// ChosenSuit := it. CurSuit restored.
bool FindCashableMasterNoQueen();

// CurSeat, when it is not the dummy, holds trumps and ChosenSuit and no
// card of the other two suits.
bool HoldsTrumpsAndChosenOnly();

} // namespace kestrix
