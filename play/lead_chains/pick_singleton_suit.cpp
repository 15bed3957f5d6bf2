#include "play/lead_chains/pick_singleton_suit.h"

namespace kestrix {

// The singleton choice comes with the other suit-contract leads; until then
// it finds nothing.
bool PickSingletonSuit() { return false; }

} // namespace kestrix
