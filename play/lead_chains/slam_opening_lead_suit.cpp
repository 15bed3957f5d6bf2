#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// Slam leads around the opening-lead suit and toward partner's winners; to be built.
CascadeStep SlamOpeningLeadSuitPartnerWinners(bool&, TLeadFacts&) { return CascadeStep::Next; }

} // namespace kestrix
