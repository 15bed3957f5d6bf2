// What the rules of the computer's leads in notrump contracts offer the
// other rule families and the dispatchers: the entries they call and the
// tests and notes they share.
#pragma once

#include "core/state.h"

namespace kestrix {

// Decides through the card choosers or the later lead rules, or returns
// with Done false; ChosenSuit is trumps when nothing here chose.
void KeptPlanRules(bool& Done);

void NTLeadDispatch(bool& Decided);

// The leader's second five-card suit as dealt: low or top toward partner's
// winner there, or low or top when the suit is the side's long suit and the
// leader, void in the plan suit partner holds, keeps a trump; then, while
// nothing is decided, a singleton master to cash, a low card toward
// partner's singleton winner, and a suit whose top card has become a
// winner. Each lead sets ChosenSuit, ChosenCardIdx and Done. CurSuit
// restored.
void SecondFiveCardSuitRules(bool& Done);

} // namespace kestrix
