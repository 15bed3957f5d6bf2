// Suit finders on the two hands of CurSeat's side that the notrump play and
// the dummy's first card share. Each writes only what it says.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit (trumps included) in which the dummy holds exactly two
// cards; 0 when none.
i32 DummyDoubletonSuit();
// The first non-trump suit where one hand of the side holds exactly the ace
// and king and the other five or more cards headed by the jack;
// ChosenSuit := it.
bool FindAKDoubletonOppLongJack();
// The first suit where CurSeat's and partner's top cards are the king or
// higher, partner holds two cards with the second the nine or lower,
// CurSeat's second card is the ten and its fifth the six, and the side holds
// eight cards; ChosenSuit := it.
bool FindEightCardFitTenSecond();
// The first suit marked long for CurSeat's side in which the opponents hold
// the card of `rank`; ChosenSuit := it. CurSuit restored.
bool FindMarkedSuitOppsHoldRank(i32 rank);
// Two suits marked long for CurSeat's side, the opponents holding the king
// in one and the queen in the other (tried king first, then queen first).
// When the first suit found is the side's long fit still missing its ace
// and the loaded hand holds fewer than four or six or more of it:
// PlanSuits[0] := it; otherwise ChosenSuit := the second suit. When none,
// false with ChosenSuit as it was. CurSuit restored.
bool FindTwoMarkedSuitsHonourOut();
// Unless the opponents opened from the right of the seat to bid: the first
// suit, not marked long for the side, whose king is out, partner's top card
// the ace and CurSeat three or more cards with the second the ten or higher
// (and not the suit the left-hand opponent opened); ChosenSuit := it.
// CurSuit restored.
bool FindPartnerAceSuitKingOut();
// The last suit CurSeat holds and the dummy does not in which the played
// cards and CurSeat's length make 13, or 12 while partner has not shown out
// or CurSeat holds the master; ChosenSuit := it. CurSuit restored.
bool FindRunningSuitDummyVoid();
// CurSeat holds no ace.
bool HoldsNoAce();

} // namespace kestrix
