// Suit finders for finesses toward partner's king, cashing two touching
// winners, running suits beside partner's short holding and partner's
// solid suit. Each tries spades, hearts, clubs, diamonds, passes over the
// trump suit, takes the first suit that qualifies and puts CurSuit back;
// what else each writes is said with it.
#pragma once

#include "core/state.h"

namespace kestrix {

// The trump one rank below partner's top trump is still out (true when
// partner holds no trump or only its two).
bool TrumpBelowPartnerTopOut();

// On CurSuit, partner's A-K-Q on top: the side holds the top trump,
// partner has no trump, two opponents' trumps are left and partner has an
// entry in another suit. ChosenSuit := CurSuit on entry, whatever the
// answer; when it holds the suit becomes the plan suit (PlanSuits[0]) and
// ChosenSuit the entry suit.
bool PlanPartnerAKQSuit();

// Exactly two of the side suits other than `excludeSuit` are harmless:
// both hands' tops below the queen, or one hand's ace with the other void.
bool OtherSideSuitsHarmless(i32 excludeSuit);

// CurSeat's jack on top toward partner's king with a second card, the
// queen out, the other side suits harmless: ChosenSuit and FinesseSuit.
bool FindJackTowardKingSuit();

// CurSeat's J-x toward partner's K-10-x, the ace and queen out, the other
// side suits harmless: ChosenSuit and FinesseSuit.
bool FindJackTowardKingTenSuit();

// CurSeat holds the master and the next card below it (or the one after,
// the card between played) and the opponents hold at most two cards:
// ChosenSuit.
bool FindTwoTopCashSuit();

// Partner holds at most two cards; CurSeat's A-K-Q-J with seven or more
// together, or CurSeat's third card and partner's top the jack or better
// with six or more together: ChosenSuit.
bool FindRunningSuitPartnerShort();

// On CurSuit, the queen and jack out, the king and ten accounted for; then
// a running suit beside partner's short holding (ChosenSuit by that
// finder).
bool QueenJackOutRunningSuit();

// The side's strong side suit (found again, kept in StrongSideSuit) exists
// and partner matches CurSeat's length there.
bool StrongSuitPartnerMatches();

} // namespace kestrix
