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

// ---- Tests the other play rules share ----
// CurSeat's left-hand opponent has shown out of trumps.
bool LhoShowedOutOfTrumps();
// The first non-trump suit with at most one card played where CurSeat and
// partner hold three or more each (the third below the jack) and one holds
// the king second or both hold the king or ace on top: ChosenSuit.
bool FindFreshSuitSideKings();
// CurSeat's and partner's top cards of CurSuit continue, together, the run
// of played cards from the ace (or partner's ace).
bool SideCardsContinueRun();
// The partner of the seat of the last trick's winner; 0 when none is noted.
i32 PartnerOfMemoWinner();

// ---- Rule chains ----
void LowCardOrDiscardRules(bool& Done);
void TrumpOrDiscardRules(bool& Done);

} // namespace kestrix
