// Second-hand play, following suit and discards: the commit routines and
// card pickers every following rule ends in, and the low-card, discard and
// trump-or-discard rule chains.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- Commit routines and winner pickers ----
void PlayChosenCard(bool& Done);
void PlayTopCardDone(bool& Done);
void UpdateWinnerDone(bool& Done);
void PlayLowInLedSuit(bool& Done);
void PlayLowestWinningCd(bool& Done);
i32 ChooseLowestInCurSuit();
bool FindLowestCdBeatingWinner(bool alsoDummySecond);
bool FindLowestCdBeatingWinnerAndDummy();
bool LowestCdBeatingWinnerAndDummyTop();
bool LowestTrumpBeatingWinner();
bool ChooseLowestInLedSuit();
bool LowestCdBeatingWinnerOfItsSuit();
bool RuffWithSecondOrThird();

// ---- Rule chains ----
void LowCardOrDiscardRules(bool& Done);
void TrumpOrDiscardRules(bool& Done);

} // namespace kestrix
