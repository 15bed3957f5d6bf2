// A short unbid suit to lead through a weak dummy.
#pragma once

namespace kestrix {

// The first suit the opponents did not name in which CurSeat holds at most
// three cards headed below the king with the nine or higher third, fewer
// than four cards have been played and dummy holds at most three cards
// headed below the jack. ChosenSuit and PlanSuits[1] := it when found.
bool FindUnbidThreeCardSuitVsWeakDummy();

} // namespace kestrix
