#include "play/lead_chains/lead_rules_last_frame.h"

namespace kestrix {

// Trump control and honour-suit leads; to be built.
LastStep TrumpControlHonourSuits(bool&, TLastLeadFacts&) { return LastStep::Next; }

} // namespace kestrix
