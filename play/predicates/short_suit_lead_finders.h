// Finders and tests of short suits, voids and the suits to lead toward partner.
// The finders write ChosenSuit on yes and leave CurSuit as it was, except
// ThreeCardRunFourPlus, which leaves CurSuit on the suit it tests.
#pragma once

#include "core/state.h"

namespace kestrix {

// Not built yet: the honour patterns that block a suit are not drawn up; says no.
bool FindBlockedSideSuitBothTrumps();
bool FindBothSingletonNoMasterSuit();
bool FindDoubletonOppositeLongSuit();
bool FindSingletonToPartnerWinner();
bool FindTwoSuiterRuffSuit();
bool FindUnblockSingletonSuit();
bool SoleMasterSuitPartnerVoid();
// The first suit CurSeat holds and has marked as chosen before; 0 when none.
i32 MarkedSuitStillHeld();
// Not built yet: the shape table it reads is not drawn up; picks nothing.
void TwoSuitShapeSuit();
// CurSeat's holding in CurSuit stops the suit.
bool HoldsStopper();
// The last trick was led in a side suit, or in trumps one rank above
// CurSeat's top trump.
bool LastLeadOffTrumpOrTouching();
// CurSeat holds four or more of `suit` headed by three in a row, with one
// top honour out.
bool ThreeCardRunFourPlus(i32 suit);

} // namespace kestrix
