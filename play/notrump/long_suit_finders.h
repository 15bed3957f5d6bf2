// Finders of the side's long suits and of the stoppers still out in notrump.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

// ---- declared ahead by s55-n3 ----
// Leads in the side's longest long suit: its top card or the later lead
// rules' choice, with the plan suit set.
void LeadLongestSideLongSuit(bool& Done);
// DevSuit has one stopper left out over CurSeat's two touching top cards.
bool DevSuitOneStopperOut();
// With exactly two suits both hands hold and the side does not master, a
// king-headed suit of CurSeat's beside them: ChosenSuit.
bool FindSuitBesideKingSuit();

} // namespace kestrix
