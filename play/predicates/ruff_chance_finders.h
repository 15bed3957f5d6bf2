// Reads of the trump lead rules: a ruff the leader's lone low trump may
// take, a long suit for partner to ruff, a singleton under partner's
// winner, and touching top cards of the two hands.
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSeat holds a single trump below the ten, and some suit with fewer than
// nine cards played, not marked as the side's long suit, finds CurSeat void
// and lacking two top winners there, partner with two cards or more and no
// opponent shown out. CurSuit unchanged.
bool SingletonLowTrumpRuffChance();

// The first suit the side was dealt seven or more of, partner void in it,
// CurSeat with five or more headed by the king or ace and the jack or
// better second (or the ten and nine), not marked as the side's long suit,
// partner with five trumps or more: ChosenSuit := it. CurSuit unchanged.
bool FindLongSuitForPartnerRuffs();

// The first side suit with fewer than eight cards played where CurSeat's
// singleton is not the master, partner's top card is the ace, the master,
// or the card below it with a second card, and partner's top two are not
// both winners: ChosenSuit := it. CurSuit unchanged.
bool FindSingletonUnderPartnerWinner();

// In CurSuit the top cards of CurSeat and partner are adjacent in rank, or
// two apart with the card between them played.
bool TopsTouchOrGapPlayed();

} // namespace kestrix
