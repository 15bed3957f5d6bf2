#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// Slam leads after trumps are drawn and the strong-suit block; to be built.
CascadeStep SlamTrumpsDrawnStrongSuit(bool&, TLeadFacts&) { return CascadeStep::Next; }

} // namespace kestrix
