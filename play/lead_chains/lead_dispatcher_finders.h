// The suit finders of the declaring side's inline lead cascade. Each scans
// the suits for the first that fits, restores CurSuit and, where it says so,
// leaves the suit in ChosenSuit; each lives in its own file, named for it.
// (The second-hand rules keep a private test of their own under the name
// FindSuitToKnockOutAce; the two are different.)
#pragma once

#include "core/state.h"

namespace kestrix {

i32 FindAKNoQSevenFitSuit();
bool FindSolidSevenFitSuit();
bool FindAKNoQTenHighSevenFit();
bool FindSuitToKnockOutAce();
bool FindJTDoubletonUnderPartnerKing();
bool FindSuitToKnockOutAK();
bool FindPartnerSeqOverDoubleton();
bool FindAKNoQJackOutSevenFit();
bool FindPartnerKingAfterLhoLead();
bool FindRuffLeadForPartner();
bool FindSuitToKnockOutAceShortFit();
bool FindKQSplitSevenFit();

} // namespace kestrix
