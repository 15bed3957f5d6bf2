#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

// The mid-play leads: ruffs and trump leads outside the two-trump block. Comes later; decides nothing.
MidStep MidRuffAndTrumpRules(bool&, const TMidLeadFacts&) { return MidStep::Next; }

} // namespace kestrix
