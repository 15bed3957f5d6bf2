#include "play/suit_leads/entries.h"

namespace kestrix {

// Not built yet: says no.
bool OppsTwoTrumpsSideMaster() { return false; }

} // namespace kestrix
