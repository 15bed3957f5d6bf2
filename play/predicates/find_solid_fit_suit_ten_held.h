// A solid seven-card fit with the ten in hand and the jack out, as the plan.
#pragma once

namespace kestrix {

// False when the side has no long suit (LongestSideLongSuit(true) is 0).
// Otherwise the first suit other than that long suit of which the side was
// dealt three of the ace, king and queen, the two hands count seven or
// more, the jack is with the opponents and the ten accounted for:
// ChosenSuit and the plan suit := it, PlanActiveF set, true. CurSuit
// restored.
bool FindSolidFitSuitTenHeld();

} // namespace kestrix
