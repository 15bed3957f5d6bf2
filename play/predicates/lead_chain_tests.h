// Small tests the declaring side's lead chains ask of a fresh suit.
#pragma once

#include "core/state.h"

namespace kestrix {

// Some side suit with no card played was dealt to CurSeat headed by the ace
// with five or more cards, while partner holds exactly two, the queen
// second. Sets nothing.
bool PartnerQDoubletonAceSuit();

// The first side suit where CurSeat holds the bare ace, no card of it has
// been played and it is not marked long for the side: ChosenSuit. CurSuit
// restored.
bool FindFreshSingletonAce();

// The first suit, trumps too, where partner's top card is the ace (or the
// card just under the run of played cards from the ace) with its second
// card two ranks lower (three under the ace), and CurSeat holds a singleton
// just under partner's second card (any singleton under the ace):
// ChosenSuit := FinesseSuit := that suit.
bool FindSingletonUnderPartnerTenace();

// The first side suit of ten or more together where partner's top card is
// the ace with the king out, either untouched with partner's second card
// the jack (or the ten over CurSeat's ten), or three gone with the
// right-hand opponent out: ChosenSuit := FinesseSuit := that suit. CurSuit
// restored.
bool FindKingFinesseLongSuit();

// The first side suit where CurSeat's top card is the master two ranks over
// partner's top with the card between still out, both holding two or more
// and partner three (or a trump), the right-hand opponent out and the left
// one not: the suit becomes ChosenSuit and the plan, CurSeat to lead it.
// CurSuit restored.
bool PlanFinesseBelowMaster();

// The first side suit under five cards together that CurSeat holds and
// where partner holds the ace, king and queen, while some side suit is
// weak: ChosenSuit. CurSuit restored.
bool FindShortSuitToPartnerAKQ();

// The first side suit with at most five cards played where one hand holds
// the ace over small cards (the nine or lower second, if any) and the other
// two or more headed by the nine or lower: ChosenSuit.
bool FindAceWithSmallCardsSuit();

// The first side suit under six cards together where CurSeat's top card is
// the master with two top winners, partner holds a singleton that does not
// win and no opponent has shown out: ChosenSuit. CurSuit restored.
bool FindTwoWinnersOverPartnerSingleton();

} // namespace kestrix
