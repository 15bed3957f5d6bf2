#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

// The mid-play leads: leads toward partner's winners. Comes later; decides nothing.
MidStep MidTowardPartnerWinnerRules(bool&, const TMidLeadFacts&) { return MidStep::Next; }

} // namespace kestrix
