// The suit a defender wants to attack next and the card of CurSuit that asks
// partner for it.
#pragma once

#include "core/state.h"

namespace kestrix {

// The suit for CurSeat to attack: with its side's long suits marked, the
// longest of them that CurSeat holds (trumps included); otherwise its A-K,
// K-Q-J or K-Q-x suit, each taken only where the dummy holds cards or has
// no trumps. 0 when none; the cursors are put back.
i32 FindAttackSuit();
// A card of CurSuit asking partner for the suit of FindAttackSuit: the
// signal card when the attack suit is the higher-ranking of the two suits
// that are neither CurSuit nor trumps, else the lowest card (ChosenCardIdx,
// Done). ChosenSuit is left as it was.
void SuitPreferenceForAttackSuit(bool& Done);

} // namespace kestrix
