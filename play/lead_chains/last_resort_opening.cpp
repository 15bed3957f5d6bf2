#include "play/lead_chains/lead_rules_last_frame.h"

namespace kestrix {

// The entry facts of the last-resort leads, the marked long suit and the long-fit-suit rules; to be built.
LastStep LastResortOpeningRules(bool&, TLastLeadFacts&) { return LastStep::Next; }

} // namespace kestrix
