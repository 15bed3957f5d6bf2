#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// The marked honour suit, early singleton leads, the skip past the trump block and the long-suit king; to be built.
CascadeStep MarkedHonourSuitEarlySingletons(bool&, TLeadFacts&) { return CascadeStep::Next; }

} // namespace kestrix
