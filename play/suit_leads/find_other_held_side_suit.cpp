#include "play/suit_leads/entries.h"

namespace kestrix {

// Not built yet: finds no suit.
bool FindOtherHeldSideSuit(bool) { return false; }

} // namespace kestrix
