// Records a side suit of CurSeat's for partner to ruff.
#pragma once

namespace kestrix {

// When the first side suit partner is void in and CurSeat holds has
// CurSeat's queen third, four or more cards with the fourth below the ten,
// and a combined count below 6: the suit becomes the declaring side's plan
// (PlanSuits[0], LeadPlan's declaring suit and seat CurSeat, PlanActiveF),
// true. ChosenSuit comes back as it was in every case.
bool PlanRuffSuitForPartner();

} // namespace kestrix
