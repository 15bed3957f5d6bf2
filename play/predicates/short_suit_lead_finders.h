// Finders and tests of short suits, voids and the suits to lead toward partner.
// Not built yet: each says no, finds no suit or decides nothing.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindBlockedSideSuitBothTrumps();
bool FindBothSingletonNoMasterSuit();
bool FindDoubletonOppositeLongSuit();
bool FindSingletonToPartnerWinner();
bool FindTwoSuiterRuffSuit();
bool FindUnblockSingletonSuit();
bool SoleMasterSuitPartnerVoid();
i32 MarkedSuitStillHeld();
void TwoSuitShapeSuit();
bool HoldsStopper();
bool LastLeadOffTrumpOrTouching();
bool ThreeCardRunFourPlus(i32 suit);

} // namespace kestrix
