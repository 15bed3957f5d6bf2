#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

// The mid-play leads: the opponents holding two trumps, the block's entry and first alternatives. Comes later; decides nothing.
MidStep MidTwoTrumpsOutRules(bool&, const TMidLeadFacts&) { return MidStep::Next; }

} // namespace kestrix
