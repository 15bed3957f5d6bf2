// A short honour suit of seven cards or more between the hands, taken as
// the side's plan.
#pragma once

namespace kestrix {

// The first side suit not marked long for the side, partner holding at
// most two cards, with either hand's second card the king or both hands'
// top cards the king or better, and seven or more cards between the hands:
// ChosenSuit, the active plan suit and the lead plan (CurSeat, the suit)
// := it, true. CurSuit comes back.
bool PlanShortHonourSuitSevenFit();

} // namespace kestrix
