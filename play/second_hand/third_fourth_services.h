// Suit finders and small tests the third- and fourth-hand rules ask, and
// the first rule chain of the fourth hand. The finders set ChosenSuit and
// put CurSuit back unless they say otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit where CurSeat's top card is the master, not the side's
// marked long suit, with no second card of the jack or higher.
bool FindShortMasterSuit();
// The first non-trump suit marked long for the side where partner's third
// card is not the queen and CurSeat holds three or more below the ten.
bool FindSideLongLowSuit();
// False without a trump; else true when CurSeat (partner with the flag)
// holds exactly one suit besides trumps. ChosenSuit ends at the last suit
// counted.
bool TrumpsAndOneSuitOf(bool ofPartner);
// CurSeat's top card of `suit` is the master and it holds no second card
// there, or two top winners.
bool CashableMasterIn(i32 suit);
// Dummy's counted length, the other hand's length and the cards played of
// CurSuit make 13 or more: both opponents are then marked out of it.
bool OppsOutOfCurSuitMark();
// The first suit (not trumps, not the suit led) where CurSeat's single card
// is not the ace, not a winner, and the side has no sure winner.
bool FindNonAceSingletonSuit();
// The first suit (not trumps) where CurSeat and partner each hold one or
// two cards topped below the jack: ChosenSuit, ChosenCardIdx := CurSeat's
// lowest there.
bool FindShortLowSharedSuit();
// With fewer than five of CurSuit together: the first non-trump suit where
// CurSeat's only card is the ace and partner's third card the jack.
bool FindBareAceOverPartnerJack();

// The first rule chain of the fourth hand: wins, ducks, ruffs and discards.
void DiscardRules(bool& Done);

} // namespace kestrix
