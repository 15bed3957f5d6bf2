#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

// The mid-play leads: last two trumps, the slam bidder, safety play and the trick-winner memo. Comes later; decides nothing.
MidStep MidAfterFirstGroupRules(bool&, const TMidLeadFacts&) { return MidStep::Next; }

} // namespace kestrix
