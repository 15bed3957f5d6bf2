// The card to lead in CurSuit in notrump, for either side.
#pragma once

namespace kestrix {

// Which card of CurSuit to lead once a notrump lead routine has chosen the
// suit: the top, the lowest, the fourth from A-Q-x-x, or for a few holdings
// a card of another suit or no decision at all; rules for the declaring side
// and for the defenders in their order. Closes with the low or the top card
// (ChooseLowOrTopCd) unless one more trick defeats the contract or, for a
// defender, an earlier lead of the defenders' has set DefLdDoneF. When a
// rule decides, ChosenSuit, ChosenCardIdx and Done name the card; otherwise
// Done is left as it was.
void NTCurSuitLeadRules(bool& Done);

} // namespace kestrix
