// Tests over the hands that the second-hand and following-suit rules ask:
// the declaring side's second-hand tests and plans, and the finesse and
// tenace tests in the suit led. Each reads CurSeat (its partner is
// PartnerOf(CurSeat)) and says what it moves.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- The declaring side's second-hand tests ----
// Of the two suits other than `a` and `b`, the opponents hold no card: in
// each, the cards played and the side's cards make 13.
bool OtherTwoSuitsOut(i32 a, i32 b);
// The first suit of exactly A-x, the king out, with exactly four aces,
// kings and queens in CurSeat's hand: ChosenSuit. CurSuit restored.
bool FindAceDoubletonSuit();
// The strictly longest suit by the dummy's counted lengths when BidSeat's
// partner is the dummy, else by BidSeat's held lengths; 0 on a tie.
i32 CountedLongestSuitForSeat();
// An untouched side suit with partner's A-K doubleton opposite CurSeat's
// jack second of three or more.
bool PartnerAKOppositeQJx();
// A fresh A-K-Q tripleton of CurSeat's with partner holding the suit:
// ChosenSuit, the plan suit, PlanActiveF.
bool PlanAKQTripletonSuit();
// CurSeat holds two suits: K-Q-x under the missing ace in the one partner
// holds (partner three cards, jack out), the master in the other.
bool TwoSuitsKQAndMaster();
// The side's long suit missing the ace, partner five or more, no entry to
// partner outside it: the declaring side's plan. ChosenSuit.
bool PlanLongSuitMissingAce();
// The first suit of K-x-x (second below the jack) opposite partner's J-x:
// the declaring side's lead plan, marked.
bool PlanKxxOppositeJx();
// The opponents' defence to notrump showed the suit led while CurSeat
// holds A-Q-x or A-J-x there with partner's top the jack or higher.
bool OppNTDefenceShowedSuit();
// K-Q-x over a led six or higher with the ace out and partner's length.
bool HoldsKQxAboveLead();
// A side suit (not the entry CurSuit) where the king fell under the ace
// and queen seen, CurSeat short and partner a doubleton: the declaring
// side's lead plan. CurSuit restored.
bool PlanSuitAfterKingFell();
// A slam with CurSeat holding only trumps and a short led suit it cannot
// win. Leaves CurSuit at the trump suit.
bool SlamLedSuitOnlyTrumps();

// ---- Finesse and tenace tests in the suit led ----
// Each sets CurSuit to the suit led and leaves it there, except
// AQTenFinesseKingOut, which restores it.
bool LedSuitFinesseSpot();  // writes FinesseSuit when true
bool AKJWithQueenOut();
bool MasterTenaceOneOut();
bool MasterTenaceOneOutSafe();
bool AQTenFinesseKingOut();
bool AKJPartnerVoidEarly();

} // namespace kestrix
