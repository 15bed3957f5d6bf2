// The mid-play cascade's long-fit rule: set up or finesse in the side's
// longest combined suit toward partner, with the small slam's choice
// between cashing the last trick's suit and the finesse.
#pragma once

#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

// True when its test held and it took the lead over (decided or not).
bool MidLongFitTowardPartner(bool& Done, const TMidLeadFacts& f);

} // namespace kestrix
