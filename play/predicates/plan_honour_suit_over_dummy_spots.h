// A defender's honour suit over the dummy's spot cards, kept as the plan
// for a later lead.
#pragma once

namespace kestrix {

// The first side suit with fewer than four cards played in which CurSeat's
// top card is the jack, queen or king with its second card below the jack,
// and the dummy holds three or more cards headed by the nine or lower:
// recorded in LeadPlan (DefSuit, DefSeat); true when one was found.
bool PlanHonourSuitOverDummySpots();

} // namespace kestrix
