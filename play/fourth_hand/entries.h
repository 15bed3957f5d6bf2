// What the rules of the fourth hand's play offer the other rule families
// and the dispatchers: the entries they call and the tests and notes they
// share.
#pragma once

#include "core/state.h"
#include "core/prefs.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

// The play routines a rule hands the card over to; the rule ends the chain
// whether or not the routine found a card.
bool HandToCheapestWinner(bool& Done);

bool PartnerOnlySideSuitLacksWinner();  // CurSuit left on the suit when true

// The trump of a seat void in the suit led that ruffs at fourth hand.
void FourthHandRuffRules(bool& Done);

void FourthHandRules(bool& Decided);

// Small tests of the fourth hand that other rules ask too.
// Records a finesse plan toward partner's king (or ace) and jack.
bool PlanPartnerKJFinesse();

// The first non-trump suit, none of it played, of seven or more together
// where CurSeat holds exactly the ace, king and queen: ChosenSuit.
bool FindFreshBareAKQSuit();

// Partner signalled high in the suit the defence avoids, once four cards of
// it are out.
bool PartnerHighSignalInAvoidSuit();

} // namespace kestrix
