// Two suit finders of the declaring side's mid-play leads: a side suit to
// ruff in partner's hand with exactly one way across, and a side suit whose
// ace, king and queen are split between the two hands.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first side suit partner is void in where the leader's top card and
// its dealt third card (BidHand) are the jack or higher (ChosenSuit := it),
// when of the two other side suits exactly one reaches partner (the
// leader's master with partner holding a card, or partner's sure winner
// just above the leader's top card with two or more cards there) and
// exactly one is held by partner without the leader's master. CurSuit
// restored.
bool FindRuffSuitOneEntry();

// The first side suit where partner holds A-Q on top and the leader's top
// card is the king, or the leader holds A-Q on top and partner's top card
// is the king: ChosenSuit := it.
bool FindSplitAKQSuit();

// Every trump is accounted for (the test with its marks on the side's long
// suits) and the trick-winner memo names CurSuit.
bool TrumpsKnownAndWinnerSuit();

} // namespace kestrix
