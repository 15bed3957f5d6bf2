#include "play/lead_chains/lead_rules_last_frame.h"

namespace kestrix {

// Late trump leads and partner's void suit (run, it passes the current-suit block); to be built.
LastStep LateTrumpLeadsPartnerVoid(bool&, TLastLeadFacts&) { return LastStep::Next; }

} // namespace kestrix
