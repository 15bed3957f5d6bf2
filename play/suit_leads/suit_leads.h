// The lead rules for suit contracts shared by all computer seats.
#pragma once

namespace kestrix {

void LeadRulesA(bool& Decided);
// The early suit-lead rules; their three out-flags tell the lead dispatcher
// where to go on.
void EarlySuitLeadRules(bool& Decided, bool& SkipToClosing, bool& OwnPlanResume, bool& SkipLongFitResume);
// The later-trick lead cascade shared by all seats, and the declaring
// side's trump-lead rules: ChosenSuit, ChosenCardIdx and Done when a rule
// fires.
void LaterLeadRules(bool& Done);
void TrumpLeadRules(bool& Done);

} // namespace kestrix
