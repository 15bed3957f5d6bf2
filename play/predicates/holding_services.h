// Small holding and trick tests of the following play that the second- and
// third-hand rule chains of every seat ask. Each restores what it moves.
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSeat's partner holds the ace of CurSuit, or the king with CurSeat's
// ace, or the king once the ace has gone in an earlier trick.
bool PartnerTopIsMaster();

// Second hand in trumps, the dummy still to play and every trump placed:
// CurSeat's top trump lies between the dummy's top two and its second
// trump beats the card led.
bool DummyTrumpDuel();
// The first suit of ten together, queen out, partner's king or ace with the
// eight or better second, CurSeat dealt four or fewer with an eight or
// better fourth (or third after its own eight or better was the only card
// played): ChosenSuit. CurSuit restored.
bool FindTenFitQueenOutSuit();
// The led suit is not trumps and an opponent's trump wins the trick.
bool OppRuffingLedSuit();
// CurSuit := the led suit; the opponents hold none of it.
bool LedSuitAllOurs();
// CurCardIdx := CurSeat's lowest card of CurSuit of the winning card's
// suit and not below it; true when found.
bool LowestCardBeatingWinner();
// An ace-queen in an eight-card fit, king and jack out, over a left-hand
// opponent who opened without an overcall: EightFitSuit := CurSuit.
bool NoteAceQueenSuit();

// CurSeat's side singleton, partner void there and holding trumps and one
// side suit, led for partner's ruff: CurSuit and CurCardIdx on it, the
// ruff planned (LeadPlan, PlanSuits[0], RuffPlanF, PlanHoldF).
bool PlanSingletonForPartnerRuff();

} // namespace kestrix
