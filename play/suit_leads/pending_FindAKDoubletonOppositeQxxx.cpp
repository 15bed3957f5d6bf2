#include "play/suit_leads/pending_services.h"

namespace kestrix {

// Comes with the vocabulary's other suit services; says no until then.
bool FindAKDoubletonOppositeQxxx() { return false; }

} // namespace kestrix
