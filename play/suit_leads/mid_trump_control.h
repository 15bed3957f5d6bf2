// The mid-play cascade's trump-control steps below the slam level and the
// slam lines after them, tried in order; true when one decided the lead.
#pragma once

#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

bool MidTrumpControlSteps(bool& Done, const TMidLeadFacts& f);

} // namespace kestrix
