#include "play/predicates/last_resort_suit_tests.h"

namespace kestrix {

// Not built yet: says no.
bool FindQTenSuitAKOut() { return false; }

} // namespace kestrix
