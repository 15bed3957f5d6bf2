#include "play/predicates/notrump_winner_tests.h"

namespace kestrix {

// Stand-in until OppsHoldAtLeastPartnerLen is built: decides nothing.
bool OppsHoldAtLeastPartnerLen(bool) { return false; }

} // namespace kestrix
