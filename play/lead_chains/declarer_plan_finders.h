// Plans and finders of the declaring side's lead chains.
// Not built yet: each says no, finds no suit or decides nothing.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindAQTenaceSevenFitSuit();
bool FindFourTenPlusSuitAceOut();
bool PlanFinesseSuitAceTenHigh();
bool PlanShortAKQSuit();

} // namespace kestrix
