// What the rules of the commit routines and card pickers every following
// rule ends in, and the rules for following suit and for ruffing offer the
// other rule families and the dispatchers: the entries they call and the
// tests and notes they share.
#pragma once

#include "core/state.h"

namespace kestrix {

// A seat that holds the suit led follows by the following-suit rules: a
// singleton, a cheap win, a cover, a duck, an unblock or its top card. Not
// decided when the seat is void in the suit led, or when a trump wins a
// trick in another suit and no earlier rule chose.
void FollowCardRules(bool& Done);

// A seat void in the suit led that ruffs names its trump: the top trump,
// the second or third, the cheapest over a trump already played, or the
// lowest. Always decides when the seat holds a trump; on return CurSuit is
// the trump suit and ChosenSuit the suit led.
void ChooseRuffRules(bool& Done);

// The lowest card of the suit led into the cursors (ChosenCardIdx too),
// the trick's winner brought up to date for it; ChosenCardIdx := 0 when
// the seat holds none.
void TakeLowestInLedSuit();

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

bool SwitchDiscardToLongSuit();

bool LowestCdOverDummyAndWinner();

bool LowestCdAboveRankAndWinner(i32 rank);

bool LowestCdBeatsDummyTop();

bool LowestTrumpOverDummy();

bool FindCheapestBeatIdx();

void PlayTopTrump(bool& Done);

void RaiseRuffOverPartnerTrump();

bool FindLowestNonWinnerIdx();

bool MatchedSingletonSuit();

} // namespace kestrix
