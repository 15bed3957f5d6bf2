#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

// The mid-play leads: dummy's long suit and the declaring side's long-suit block. Comes later; decides nothing.
MidStep MidDummyLongSuitRules(bool&, const TMidLeadFacts&) { return MidStep::Next; }

} // namespace kestrix
