// Both hands of the side down to trumps and one side suit each.
#pragma once

namespace kestrix {

// The side holds the ace, king and queen of trumps; partner and CurSeat
// each hold trumps and exactly one side suit, the two side suits differ,
// and neither hand holds more of its side suit than the side's trumps.
// ChosenSuit is left at CurSeat's side suit; CurSuit comes back.
bool BothHandsTrumpsAndOneSuit();

} // namespace kestrix
