// The lead rules that continue the declaring side's plan suit, and the
// trump leads when partner holds nothing but that suit.
#pragma once

#include "core/state.h"

namespace kestrix {

// With `done` set, ChosenSuit and ChosenCardIdx hold the card to lead;
// CurSuit is left at the plan suit or at trumps.
void PlanSuitLeadRules(bool& done);
// CurSuit holds the suit partner holds; always leads a trump.
void TrumpLeadForPartnerSuitRules(bool& done);

} // namespace kestrix
