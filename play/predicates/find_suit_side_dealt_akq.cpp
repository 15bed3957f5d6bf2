#include "play/predicates/last_resort_suit_tests.h"

namespace kestrix {

// Not built yet: says no.
bool FindSuitSideDealtAKQ() { return false; }

} // namespace kestrix
