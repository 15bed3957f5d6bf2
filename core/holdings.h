// Holding and shape predicates and suit pickers over the hand loaded for
// bidding: stoppers, singletons and doubletons, controls outside the long
// suit, and the new or unbid suits a hand can name.
#pragma once

#include "core/state.h"

namespace kestrix {

bool HasStopper(i32 suit);        // ace, K-x, Q-x-x
bool HasStopperOrJxxx(i32 suit);  // or J-x-x-x
bool CurSuitStopped();
i32 CountStoppedSuits(bool allSuits);  // skips the side's last-call suit unless allSuits
bool HasSideSuitStopper();        // such a holding in a suit other than the longest

WideChar SuitOfLength(i32 len);   // first suit (S, H, C, D) of that length, 'b' none
bool HasWeakDoubleton();
bool HasSingletonKQJ();
bool HasTwoSingletons();
bool HasTwoVoids();
bool HasDoubleton();
bool HasTwoOutsideControls();
bool HasTwoSuiter();              // may set ChosenSuit
i32 EightPlusSuitLen(WideChar& strain);

WideChar NewBiddableSuit();       // 'b' none
WideChar StrongFourCardSideSuit();
WideChar OtherFiveCardSuit();

} // namespace kestrix
