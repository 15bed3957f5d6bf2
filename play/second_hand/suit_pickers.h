// Suit pickers of the following play: the first suit (spades, hearts,
// clubs, diamonds) that passes a fixed test goes into ChosenSuit; each
// restores CurSuit unless it says otherwise.
#pragma once

#include "core/state.h"
#include "play/second_hand/entries.h"

namespace kestrix {

bool FindSwitchSuitVsDummy();
bool FindSplitHonoursSuit();
// Two top honours of the side in a side suit of four and three cards. (The
// name FindTwoTopHonoursSuit is taken by the discard rules' own finder.)
bool FindTwoTopHonoursSideSuit();
bool FindTenCardFitSuit();
bool FindNineFitKQSuit();
bool FindSingletonAceSuit();
bool FindPartnerKxxSuit();
bool FindKJSuitOverDummyLong();
bool FindSideLongSuitLowHand();
bool FindSmallCardSuit();
bool FindLosingSingletonSideSuit();  // leaves CurSuit at the suit led
bool PartnerWinsVoidSuitAndAnother();
// CurSuit (kept), CurCardIdx := 1 and the defence suit slots on it.
bool FindSolidSequenceSuit();

} // namespace kestrix
