// A defender's ace over the dummy's queen in one of its long side suits,
// kept as the plan for a later lead.
#pragma once

namespace kestrix {

// The dummy holds five or more cards with the fourth the nine or higher in
// two or more side suits, and in one of them its top card is the queen
// while CurSeat holds the ace and another card that is not the king: that
// suit recorded in LeadPlan (DefSuit, DefSeat, DefMark 1); true when found.
bool PlanAceOverDummyQueenLongSuit();

} // namespace kestrix
