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

// Plays the card in ChosenSuit and ChosenCardIdx.
void PlayChosenCard(bool& Done);

// Plays CurSeat's top card of CurSuit as the trick's winner.
void PlayTopCardDone(bool& Done);

// Plays the card in the cursors, the trick's winner brought up to date.
void UpdateWinnerDone(bool& Done);

// Plays low in the suit led: the lowest card, the top of a sequence, or an unblocking card.
void PlayLowInLedSuit(bool& Done);

// Plays the lowest card that wins the trick, once one has been found.
void PlayLowestWinningCd(bool& Done);

// CurSeat's lowest card of CurSuit (ChosenCardIdx); 0 when it holds none.
i32 ChooseLowestInCurSuit();

// The bidder's lowest card of CurSuit above the winning card (and, when asked, above the dummy's second card):
// ChosenCardIdx.
bool FindLowestCdBeatingWinner(bool alsoDummySecond);

// The bidder's lowest card of CurSuit above both the winning card and the dummy's top: ChosenCardIdx.
bool FindLowestCdBeatingWinnerAndDummy();

// CurSeat's lowest card of CurSuit above both the winning card and the dummy's top: ChosenCardIdx.
bool LowestCdBeatingWinnerAndDummyTop();

// CurSeat's lowest trump above the winning card: CurCardIdx.
bool LowestTrumpBeatingWinner();

// CurSeat's lowest card of the suit led: CurSuit, CurCardIdx and ChosenCardIdx.
bool ChooseLowestInLedSuit();

// CurSeat's lowest card of CurSuit that beats the winning card of the same suit: ChosenCardIdx.
bool LowestCdBeatingWinnerOfItsSuit();

// Ruffs a card below the jack with the second or third trump, whichever beats it cheaper.
bool RuffWithSecondOrThird();

// In place of the discard chosen, a low card of the side's long master suit once the trumps are safe: ChosenSuit,
// ChosenCardIdx.
bool SwitchDiscardToLongSuit();

// CurSeat's lowest card of CurSuit above the dummy's top and the winning card: ChosenCardIdx.
bool LowestCdOverDummyAndWinner();

// CurSeat's lowest card of CurSuit, not its top, above `rank` and the winning card: ChosenCardIdx.
bool LowestCdAboveRankAndWinner(i32 rank);

// CurSeat's lowest card of CurSuit above the dummy's top: ChosenCardIdx.
bool LowestCdBeatsDummyTop();

// CurSeat's lowest trump above the dummy's top trump: ChosenSuit and ChosenCardIdx.
bool LowestTrumpOverDummy();

// CurSeat's cheapest card of CurSuit that reaches the winning card of that suit: CurCardIdx.
bool FindCheapestBeatIdx();

// Plays CurSeat's top trump as the trick's winner.
void PlayTopTrump(bool& Done);

// Raises the ruffing trump by one so it stays above partner's trumps; CurSuit ends on trumps.
void RaiseRuffOverPartnerTrump();

// CurCardIdx one above CurSeat's lowest card of CurSuit that is no winner; else the top card, true when it wins.
bool FindLowestNonWinnerIdx();

// The first side singleton, held and counted alike, that the non-winner scan accepts; CurSuit left on it.
bool MatchedSingletonSuit();

} // namespace kestrix
