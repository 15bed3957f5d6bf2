#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

// The mid-play leads: leads for partner's voids, cashing and ruffing leads of the first group. Comes later; decides nothing.
MidStep MidPartnerVoidCashRules(bool&, const TMidLeadFacts&) { return MidStep::Next; }

} // namespace kestrix
