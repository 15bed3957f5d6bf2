// Partner's entries and the cashing simulation. FindPartnerEntry finds a
// suit in which CurSeat can reach partner's hand by a fixed ladder of
// honour tests; CashWinnersForContract asks whether the side's sure
// winners take the tricks the contract still needs, by really cashing
// them: each cashed card leaves its hand for PlayedCards and is noted on a
// small stack, and every card is put back before the routine returns.
#pragma once

#include "core/state.h"

namespace kestrix {

// ChosenSuit := the first suit (not ChosenSuit with the flag) that leads to
// partner's hand. CurSuit restored.
bool FindPartnerEntry(bool excludeChosen);
// An entry to partner outside the trump suit; ChosenSuit restored when
// there is none.
bool PartnerSideSuitEntry();
// Partner has an entry, and a second one in another suit.
bool PartnerHasSecondEntry();
// Partner holds the master of a side suit.
bool PartnerHasSideMaster();
// Cashing the side's masters (from partner's hand after an entry, with the
// flag) with `n` more tricks makes the contract: ChosenSuit := the first
// master suit. A negative `n` looks at no suit; a positive one passes over
// the trump suit. CurSeat, CurSuit and BidSeat restored.
bool CashWinnersForContract(bool usePartnerEntry, i32 n);
// Partner's top trump is an entry, and the masters of CurSeat's side suits
// with partner's trumps make the contract: ChosenSuit := the trump suit.
// CurSeat and CurSuit restored; BidSeat is left at CurSeat.
bool PartnerTrumpEntryMakesContract();
// The trumps the side can count beside its cashed winners.
i32 SideTrumpsForCash();
// CurSeat's top card of CurSuit with partner's top trump entry.
bool FindLeadToPartnerWinner();

// ---- The cashing stack: the cards cashed by a simulation, by push number.
struct TCashEntry {
    TCardRec Card;  // as it stood in its owner's hand
    i32 Seat = 0;
    i32 Key = 0;
};
struct TCashStack {
    Arr<TCashEntry, 1, 13> Entries;
    i32 Count = 0;  // entries in use, in ascending key order
};
// An empty stack for one simulation.
TCashStack NewCashStack();
// Walks the stack in key order: `prev` and `cur` the positions either side
// of `key` (0 for none), `found` when `cur` holds it.
void FindCashNode(const TCashStack& head, i32 key, i32& prev, i32& cur, bool& found);
// Notes a card under `key` unless the key is there already.
void PushCashCard(const TCardRec& card, i32 seat, TCashStack& head, i32 key);
// Puts the card noted under `depth` back into its owner's hand and out of
// PlayedCards; depth goes down by one (not below 0). CurSeat and CurSuit
// restored.
void PopCashCard(TCashStack& head, i32& depth);
// CurSeat's top card of CurSuit leaves the hand (the rest move up).
void TakeTopCardOut();

// The first suit where CurSeat has a sure trick (a master outside the suit
// led, two top winners, a suit the opponents are out of once trumps are
// gone, or a card continuing the played run): recorded in LeadPlan as the
// declaring side's plan for CurSeat.
bool PlanEntrySuitForSeat();

} // namespace kestrix
