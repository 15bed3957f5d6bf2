#include "play/lead_chains/lead_dispatcher_finders.h"

namespace kestrix {

// An untouched seven-card fit dealt A-K without the queen, the leader three cards: the suit, 0 for none. To be built.
i32 FindAKNoQSevenFitSuit() { return 0; }

} // namespace kestrix
