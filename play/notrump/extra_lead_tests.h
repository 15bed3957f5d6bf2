// Tests of the declaring side's extra notrump lead rules: suit finders and
// finesse tests over the side's five-card suit and the chosen suit.
#pragma once

namespace kestrix {

// A five-card suit headed by the ace that partner's short honour-ten
// doubleton blocks: ChosenSuit.
bool FindBlockedFiveCardSuit();
// A finesse in the side's five-card suit toward partner: ChosenSuit.
bool FiveCdSuitFinesse();
// The same test from partner's side.
bool PartnerFiveCdSuitFinesse();
// An untouched long fit whose ace the opponents hold, to knock out: ChosenSuit.
bool FindLongSuitToKnockOutAce();
// CurSeat's top card of ChosenSuit has become the master under the run of
// played cards, with the suit not yet run out.
bool MasterAfterPlayedRunInChosen();

} // namespace kestrix
