#include "play/lead_chains/declarer_plan_finders.h"

namespace kestrix {

// Not built yet.
bool FindAQTenaceSevenFitSuit() { return false; }

// Not built yet.
bool FindFourTenPlusSuitAceOut() { return false; }

// Not built yet.
bool PlanFinesseSuitAceTenHigh() { return false; }

// Not built yet.
bool PlanShortAKQSuit() { return false; }

} // namespace kestrix
