// A short, weak suit of the leader that partner is void in.
#pragma once

namespace kestrix {

// The first suit in which CurSeat holds cards and partner none, CurSeat's
// top card is below the ten (or below the king with at most two cards),
// the right-hand opponent has not shown out of it and the side lacks its
// master: ChosenSuit := it. CurSuit restored.
bool FindShortSuitPartnerVoid();

} // namespace kestrix
