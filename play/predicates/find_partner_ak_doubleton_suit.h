#pragma once

namespace kestrix {

// The first side suit where partner holds the ace-king doubleton, the seat
// to play the jack second and more cards, and partner has no sure entry in
// another side suit: ChosenSuit and the plan suit := it; CurSuit restored.
bool FindPartnerAKDoubletonSuit();

} // namespace kestrix
