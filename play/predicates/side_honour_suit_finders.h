// Finders of suits by the honours the declaring side holds or was dealt, for the lead chains; each writes ChosenSuit on yes unless it says otherwise.
// CurSuit is restored; "untouched" means no card of the suit has been played.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindAKFiveCardSuitBothHold();
bool FindAKJackSecondSevenFit();
bool FindAceSuitKingFallen();
bool FindFreshSuitPartnerAce();
bool FindHonoursWithTenSuit();
bool FindJackEightSuitPartnerLow();
bool FindLongJackSecondSuitPartnerLow();
bool FindSharedHonourSuitNoMaster();
bool FindSideLongSuitQueenOut();
bool HasAKNoQSuitJackTenHeld();

} // namespace kestrix
