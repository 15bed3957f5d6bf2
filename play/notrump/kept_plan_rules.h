// The declaring side's lead while a kept plan (PlanKeepF with a plan suit)
// stands.
#pragma once

namespace kestrix {

// Decides through the card choosers or the later lead rules, or returns
// with Done false; ChosenSuit is trumps when nothing here chose.
void KeptPlanRules(bool& Done);

} // namespace kestrix
