// A side suit whose remaining cards are all the declaring side's.
#pragma once

namespace kestrix {

// The first suit other than trumps where CurSeat holds two or more cards
// and either, on lead, the cards played and the side's make twelve with
// CurSeat's top card not the master, or, following, in a suit other than
// CurSuit, they make thirteen: ChosenSuit, planned for CurSeat to cash
// (LeadPlan, PlanSuits[0], PlanActiveF set, PlanHoldF cleared). CurSuit
// restored.
bool PlanCashSideSuitAllOurs();

} // namespace kestrix
