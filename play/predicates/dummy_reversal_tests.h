// Yes/no tests about trumps, side suits and entries that the declaring
// side's suit-contract leads ask before a dummy reversal or a ruffing plan.
// Each restores CurSuit; ChosenSuit and the plan flags change only where a
// test says so.
#pragma once

#include "core/state.h"

namespace kestrix {

// Partner runs a long suit (FindPartnerRunningLongSuit: ChosenSuit), and in
// at least two other side suits partner's top card is no winner.
bool PartnerLongSuitFewOtherWinners();

// CurSeat's second trump, or else partner's top trump, beats the second
// trump of CurSeat's left-hand opponent. When so and the side has a long
// suit, the plan is held and the ruffing plan is on.
bool SideTrumpsBeatLhoSecond();

// In partner's first void suit one opponent can ruff: only one of them is
// out of trumps, and the other one is out of that suit.
bool OppCanRuffPartnerVoidSuit();

// With nine or more trumps together the opponents hold the ace, king and ten
// of trumps, and partner's fourth trump is the eight.
bool OppsHoldTopTrumpsPartnerEight();

// With solid trumps, eight or more together and four or more drawn: a side
// suit of nine or more together, three of its ace, king and queen dealt to
// the side, its jack accounted for, and long enough in the evaluated hand
// (seven cards) or beside it (seven more). ChosenSuit is not touched.
bool HasSolidLongSideSuit();

// After an opponent's queen as the second card of the last trick: a side
// suit partner holds, fewer than five cards of it played, headed A-J-9 in
// the evaluated hand with the king and ten out, and partner has an entry
// (FindPartnerEntry leaves it in ChosenSuit).
bool FindAJ9SuitAfterOppQueen();

// The tricks of the side's first solid long suit (the longer hand's length)
// and one for each other suit in which the side holds the master make the
// contract. CurCardIdx may change.
bool LongSuitMakesContract();

} // namespace kestrix
