#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

// The mid-play leads: the opponents holding two trumps, the block's later alternatives. Comes later; decides nothing.
MidStep MidTwoTrumpsOutLaterRules(bool&, const TMidLeadFacts&) { return MidStep::Next; }

} // namespace kestrix
