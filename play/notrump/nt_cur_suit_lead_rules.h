// The card to lead in CurSuit in notrump, for either side.
#pragma once

namespace kestrix {

// The low or the top card of CurSuit (ChooseLowOrTopCd), unless one more
// trick defeats the contract or, for a defender, an earlier lead of the
// defenders' has set DefLdDoneF; sets ChosenSuit, ChosenCardIdx and Done.
void NTCurSuitLeadRules(bool& Done);

} // namespace kestrix
