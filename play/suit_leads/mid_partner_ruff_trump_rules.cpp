#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

// The mid-play leads: partner's ruffs, trump positions and the strong suit in the first group. Comes later; decides nothing.
MidStep MidPartnerRuffTrumpRules(bool&, const TMidLeadFacts&) { return MidStep::Next; }

} // namespace kestrix
