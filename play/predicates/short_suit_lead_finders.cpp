#include "play/predicates/short_suit_lead_finders.h"

namespace kestrix {

// Not built yet.
bool FindBlockedSideSuitBothTrumps() { return false; }

// Not built yet.
bool FindBothSingletonNoMasterSuit() { return false; }

// Not built yet.
bool FindDoubletonOppositeLongSuit() { return false; }

// Not built yet.
bool FindSingletonToPartnerWinner() { return false; }

// Not built yet.
bool FindTwoSuiterRuffSuit() { return false; }

// Not built yet.
bool FindUnblockSingletonSuit() { return false; }

// Not built yet.
bool SoleMasterSuitPartnerVoid() { return false; }

// Not built yet.
i32 MarkedSuitStillHeld() { return 0; }

// Not built yet.
void TwoSuitShapeSuit() {}

// Not built yet.
bool HoldsStopper() { return false; }

// Not built yet.
bool LastLeadOffTrumpOrTouching() { return false; }

// Not built yet.
bool ThreeCardRunFourPlus(i32) { return false; }

} // namespace kestrix
