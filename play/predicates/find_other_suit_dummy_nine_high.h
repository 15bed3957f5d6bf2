// The first suit, other than the one the leader's side bid first, in which
// the dummy holds cards headed by the nine or lower: ChosenSuit.
#pragma once

namespace kestrix {

// ChosenSuit := that suit; false (ChosenSuit untouched) when none.
bool FindOtherSuitDummyNineHigh();

} // namespace kestrix
