#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

// The mid-play leads: game and slam lines of the long-suit block and the first group's closing rules. Comes later; decides nothing.
MidStep MidLongSuitClosingRules(bool&, const TMidLeadFacts&) { return MidStep::Next; }

} // namespace kestrix
