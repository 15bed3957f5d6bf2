#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// The strong suit, the middle lead rules (which may resume at the own-plan block) and the slam trump-control and cashing rules; to be built.
CascadeStep SlamTrumpControlCashing(bool&, TLeadFacts&) { return CascadeStep::Next; }

} // namespace kestrix
