#include "play/predicates/last_resort_suit_tests.h"

namespace kestrix {

// Not built yet: says no.
bool PlanTrumpLeadToPartner() { return false; }

} // namespace kestrix
