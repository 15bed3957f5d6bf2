// The safety-play unit's small tests and suit choosers over the hands of
// CurSeat and its partner, the cards played and the start-of-play marks.
// Every routine that walks the suits takes them spades, hearts, clubs,
// diamonds, moving CurSuit onto each, and puts CurSuit back unless its
// line says it is left moved. A finder writes ChosenSuit only when it
// finds a suit. The group's other members live with the rules that first
// needed them: FindSolidMidFitSuit and OtherSuitsClearForEntry
// (notrump_services.h), FindAKOppositeJ9Suit (trump_safety_tests.h),
// FindMarkedSuitOppsHoldRank (side_pair_finders.h), FindPartnerAKJSuit and
// FindPartnerAKJShortFit (partner_akj_suit.h).
#pragma once

#include "core/state.h"

namespace kestrix {

// In each side suit marked long for the side, marked a solid middle fit,
// or of five or more together with the king down to the ten between the
// two hands: when the short hand holds the queen or better in one or two
// cards (partner shorter than CurSeat, or CurSeat with partner longer), or
// else when CurSeat's top card is below the queen, CurSeat's card to run it
// (ChooseLowOrTopCd). A split honour pair (a top of queen or better with
// the second two ranks below) in the hand that gives way leads its second
// card, with SeatSuitMemo naming partner and the suit. True when some suit
// got a card; every suit is tried, so the last one's card stands.
bool FindHonourSuitToUnblock();

// At most one suit whose ace the opponents hold is weakly guarded: CurSeat's
// second card and partner's top below the queen, a queen-second doubleton
// in either hand, or both tops the queen or better with one hand a
// singleton. CurSuit restored.
bool FewSuitsOpenToAce();

// Three suits lack the side's master and the opponents then defeat the
// contract with four more tricks, or with three while FewSuitsOpenToAce.
// False at once when the side holds three of the ace, king and queen of its
// longest marked suit while CurSeat is down to trumps and one suit with
// trumps still out. CurSuit restored.
bool ThreeSuitsLackMasterAtRisk();

// CurSeat's holding of CurSuit with partner's is a finesse position, each
// within its combined length. With CurSeat's ace and partner holding the
// suit: A-Q (the king out); A-J opposite Q-x (the king out); the jack third
// (the queen out); the ten third (king and jack out); A-J opposite K-x (the
// queen out). Otherwise: the ten second under partner's Q-x (jack and ace
// out); x-10-x opposite x-K-x (the queen out); Q-x-x opposite K-10-x (jack
// and ace out).
bool IsFinesseHolding();

// The first suit whose ace and queen the opponents hold, fewer than four
// cards played, partner with exactly K-x, CurSeat's top below the jack,
// seven or more together and no opponent shown out: ChosenSuit.
bool FindPartnerKxSuit();

// Dummy's strictly longest suit at the start of play is five or more in
// partner's hand with the queen third, dummy holds a singleton master T,
// partner holds trumps, CurSeat holds exactly two of T, CurSeat has no side
// winner and T is not trumps: CurSuit is left on T. Otherwise CurSuit is
// put back and the answer is false (always so in notrump).
bool DummySingletonMasterEntry();

// Partner has a sure winner in a side suit other than the suit led to the
// trick and CurSuit: its ace, or its top card heading two or more once
// every higher card has gone (king to ten). In a suit contract with trumps
// still out, a suit both opponents are void in does not count. CurSuit
// restored.
bool PartnerHasWinnerElsewhere();

// The first side suit where CurSeat holds exactly A-K, partner's second
// card is the jack, partner is not shorter than CurSeat and partner has no
// winner elsewhere: it becomes the declaring side's plan suit
// (PlanSuits[0]). CurSuit restored.
bool PlanUnblockAKDoubleton();

// S := the first suit marked long for the side, other than ChosenSuit,
// whose card of `rank` the opponents hold; false when none. When the
// opponents hold the ace of ChosenSuit, the side holds more of it than of
// S and nine or more, and the dealt hand held at most three or six or more
// of it, ChosenSuit stays and becomes the plan suit; otherwise ChosenSuit
// := S. CurSuit restored.
bool PreferMarkedSuitOppsHoldRank(i32 rank);

// CurSeat's top three cards of ChosenSuit are a broken sequence: the second
// one below the top, the third two below the second (K-Q-10, Q-J-9).
bool HasBrokenSequenceInChosen();

// Partner has an entry suit E (FindPartnerEntry; ChosenSuit as it leaves
// it), CurSeat holds E, and in each other suit CurSeat is void, or
// partner's top card is no sure winner and (in a suit contract) partner
// holds no trump. CurSuit restored.
bool PartnerHasSingleEntry();

} // namespace kestrix
