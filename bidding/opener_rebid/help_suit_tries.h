// The help-suit game try after a major fit: the suit to name and the values
// for it. The deciders test the convention and make the call themselves.
#pragma once

#include "core/state.h"

namespace kestrix {

// A side suit of three or four cards that needs help, not the agreed suit
// nor one the opponents named; writes its letter and raises the alert.
bool PickHelpSuitTry(WideChar& strain);
// The hand's other biddable suit is weak (second card below the ten).
bool WeakNewBiddableSuit(i32 suit);
// Hearts agreed with a spade holding that wants help (x-x or A-x-x).
bool FindHelpSuit();
// Shortness points for DevSuit alone; 0 when it is no suit.
i32 HelpSuitShortnessPoints();
// Total points plus that shortness lie in the game-try range, 16 to 18.
bool GameTryValues();

} // namespace kestrix
