#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

// The mid-play leads: game contracts and trump control. Comes later; decides nothing.
MidStep MidGameTrumpControlRules(bool&, const TMidLeadFacts&) { return MidStep::Next; }

} // namespace kestrix
