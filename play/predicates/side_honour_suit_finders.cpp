#include "play/predicates/side_honour_suit_finders.h"

namespace kestrix {

// Not built yet.
bool FindAKFiveCardSuitBothHold() { return false; }

// Not built yet.
bool FindAKJackSecondSevenFit() { return false; }

// Not built yet.
bool FindAceSuitKingFallen() { return false; }

// Not built yet.
bool FindFreshSuitPartnerAce() { return false; }

// Not built yet.
bool FindHonoursWithTenSuit() { return false; }

// Not built yet.
bool FindJackEightSuitPartnerLow() { return false; }

// Not built yet.
bool FindLongJackSecondSuitPartnerLow() { return false; }

// Not built yet.
bool FindSharedHonourSuitNoMaster() { return false; }

// Not built yet.
bool FindSideLongSuitQueenOut() { return false; }

// Not built yet.
bool HasAKNoQSuitJackTenHeld() { return false; }

} // namespace kestrix
