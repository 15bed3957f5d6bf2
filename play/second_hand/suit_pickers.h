// Suit pickers of the following play: the first suit (spades, hearts,
// clubs, diamonds) that passes a fixed test goes into ChosenSuit; each
// restores CurSuit unless it says otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// A side suit where the side has no winner: ChosenSuit, ChosenCardIdx (its
// lowest card).
bool FindLoserSuitLowCard();
// Exactly one side suit left in CurSeat's (or partner's) hand; ChosenSuit
// ends at the last such suit found, also when false.
bool OnlySideSuitLeft(bool usePartner);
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
// A suit where the opponents hold the ace and the jack and each of CurSeat
// and partner holds three or more headed by the queen or better with the
// nine or better second, the two together fewer than seven: ChosenSuit.
bool FindQueenHighSharedSuit();
bool FindLosingSingletonSideSuit();  // leaves CurSuit at the suit led
bool PartnerFirstSuitNoMaster();     // CurSuit left on the suit when true
bool PartnerWinsVoidSuitAndAnother();
// CurSuit (kept), CurCardIdx := 1 and the defence suit slots on it.
bool FindSolidSequenceSuit();
bool IsChosenSuitLosingSingleton();

} // namespace kestrix
