#include "play/predicates/contract_trick_tests.h"

namespace kestrix {

// Not built yet.
bool TwoSuitsMakeContract() { return false; }

// Not built yet.
bool WinnersExactlyMakeContract() { return false; }

} // namespace kestrix
