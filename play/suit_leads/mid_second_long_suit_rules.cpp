#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

// The mid-play leads: the second long suit, partner's two suits and the two-trump gate. Comes later; decides nothing.
MidStep MidSecondLongSuitRules(bool&, const TMidLeadFacts&) { return MidStep::Next; }

} // namespace kestrix
