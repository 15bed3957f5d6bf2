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
// The declaring side's trump-drawing chain: ChosenSuit, ChosenCardIdx and
// Done when it decides; it may end undecided.
void DrawTrumpRules(bool& Done);
// The first suit where partner's top card lies just below CurSeat's second
// card, or CurSeat holds the ace: true with CurSuit left on that suit.
bool FindTouchingTopsSuit();

} // namespace kestrix
