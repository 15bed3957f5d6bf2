// CurSeat's own long suit headed down to the queen third, as the plan.
#pragma once

namespace kestrix {

// The first suit of which CurSeat was dealt six or more cards with the
// queen third and the nine or higher fourth and still holds a card: the
// plan suit := it, PlanActiveF set, LeadPlan := CurSeat, it, unmarked;
// true. ChosenSuit untouched.
bool FindDealtQueenThirdLongSuit();

} // namespace kestrix
