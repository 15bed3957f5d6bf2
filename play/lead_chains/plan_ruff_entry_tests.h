// The declaring side's plan, ruff and entry tests: questions the lead
// chains ask as the guards of their rules that, on yes, record a plan for
// the next tricks (the planned suit, the hand to win or lead it, a finesse
// or a ruff), or judge a crossruff, a lead for partner to ruff or an entry
// to partner. Scans try spades, hearts, clubs, diamonds and stop at the
// first suit that passes unless they say otherwise; they leave CurSuit and
// CurSeat as they were and write only on yes, except what a called finder
// wrote, as stated.
#pragma once

// The suit-choice tests of the last-resort leads, read beside these by the
// chains that use them.
#include "play/predicates/last_resort_suit_tests.h"

#include "core/state.h"

namespace kestrix {

// ---- Tests that record a plan ----
// Q-x or K-x opposite four or more headed by the queen or king with the
// ten second, the ace out (trumps too): partner is to win it.
bool FindHonourDoubletonPartnerTen();
// A fresh side suit under six cards in which the side was dealt A-K-Q:
// ChosenSuit and the plan suit (the plan flag untouched).
bool FindFreshShortTopHonourSuit();
// K-J or A-J and more opposite the king or ace and one, fresh, five cards,
// the queen out: partner is to win it.
bool FindSplitTopsQueenOut();
// After a fresh A-K-Q tripleton is found (its finder keeps ChosenSuit and
// the plan suit on it even on no): partner's fresh A-Q suit of seven
// cards, the king out; PlanRecFlag set.
bool FindPartnerAQSuitAfterAKQ();
// K-x-x opposite seven-card length, fresh: the finesse suit, led by CurSeat.
bool FindKingSevenCardFinesse();
// Every side suit A-10 or better opposite four headed by the ten, the king
// and queen out, is planned as a finesse toward partner (the last one
// stands); ChosenSuit := trumps, to be led first.
bool PlanFinesseLeadTrump();
// Dealt exactly four, fresh, six together, the ace out and the king, queen
// and jack accounted for: the plan suit.
bool FindKQJFourAceOut();
// The same with three dealt and at most one played: FindKQJThreeAceOut in
// suit_choice_tests.h.

// ---- Ruff plans in the trump suit ----
// CurSeat's trumps outlast and outrank the opponents' and partner is void
// in a low side suit of CurSeat's: the plan is to ruff it there.
bool PlanLowSuitRuffByPartner();
// The same with partner's second trump over the opponents' and a doubleton
// of CurSeat's opposite four of partner's.
bool PlanRuffPartnerHighTrumps();

// ---- Ruff and entry tests ----
// Partner holds a trump, one more trick to the opponents does not beat the
// contract, CurSeat holds trumps and one side suit, and partner's last side
// singleton is that suit, two or more cards of CurSeat's: ChosenSuit.
bool TwoSuiterToPartnerSingleton();
// CurSeat's master over partner's singleton, partner holding a trump, the
// suit not much played and no second winner beside it. Sets no suit.
bool PartnerSingletonUnderMaster();
// The plan suit, CurSeat void there and the opponents down to one card,
// with partner's trumps over CurSeat's: ChosenSuit := CurSeat's one side
// suit (also on no once found).
bool PlannedSuitOppsOneCard();
// An entry to partner with two winners there and a suit partner is void
// in: ChosenSuit := that void suit; put back on no.
bool FindPartnerEntryAndVoid();
// A short honour holding (a singleton or doubleton of the jack or higher)
// opposite partner's equal length in the side's long suit dealt A-K-Q,
// with no entry to partner elsewhere and partner's top trump a winner.
// ChosenSuit := the suit found or 0 (an entry found is left there).
bool FindHonourShortLongSuitNoEntry();

// ---- Chain steps ----
// The plan: ChosenSuit, to be won by partner, the plan not held.
void PlanChosenSuitForPartner();
// Partner's king second in a suit CurSeat is void in, three cards shorter
// for the side than partner's last side singleton (into `singletonSuit`):
// plan that void suit and lead a trump.
bool PlanVoidSuitPartnerKing(i32& singletonSuit);

// The first side suit where CurSeat holds exactly the ace and a card of
// jack or better with the king out, partner exactly three to the jack or
// better: ChosenSuit, and the plan to lead it from CurSeat. CurSuit
// restored.
bool FindAceDoubletonPartnerThree();

} // namespace kestrix
