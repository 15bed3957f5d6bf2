// A suit topped by the side's ace and king with partner's nine-eight
// behind, the queen and jack both out.
#pragma once

namespace kestrix {

// The first suit where CurSeat's and partner's top cards are the king or
// ace, partner's second card is the nine and its third the eight, CurSeat
// holds exactly two cards, the combined count is seven or more and the
// queen and jack are out: ChosenSuit and PlanSuits[0] := it.
bool FindTopsOverQJOutSuit();

} // namespace kestrix
