// The lead rules that pick the card once the suit is settled, and the
// leads in a suit both opponents are known to be void in.
#pragma once

#include "core/state.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

// Called for a suit both opponents have shown out of: chooses a suit the
// opponents cannot ruff, or the next hand cannot, or the side can ruff.
void VoidSuitLeadRules(i32 voidSuit, bool& done);

} // namespace kestrix
