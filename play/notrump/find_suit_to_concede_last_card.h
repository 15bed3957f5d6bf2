// A suit in which the side gives up the last card still out.
#pragma once

namespace kestrix {

// Only when CurSuit comes to fewer than seven cards together, the side was
// not dealt three of its ace, king and queen, and partner has fewer than two
// winners outside ChosenSuit (a master top card counts one, two top winners
// one more): the first suit with exactly one card out, its master with the
// opponents, partner void and CurSeat holding three or more. ChosenSuit :=
// it. CurSuit restored.
bool FindSuitToConcedeLastCard();

} // namespace kestrix
