// What the rules of the defenders' leads at tricks 2 to 12 of a suit
// contract offer the other rule families and the dispatchers: the entries
// they call and the tests and notes they share.
#pragma once

#include "core/state.h"

namespace kestrix {

// The defenders' lead at tricks 2 to 12 of a suit contract.
void DefenderLeadRules(bool& Decided);
// The first side suit, not AvoidSuit, where the dummy holds cards and the
// leader's second card beats the dummy's top: ChosenSuit and ChosenCardIdx.
bool FindSuitAboveDummyTop();
// Partner's bid suit and signals; some rules set AvoidedSuit (and AvoidSuit)
// for the rest of the caller's cascade.
void PartnerSignalLeadRules(i32& AvoidedSuit, bool& Done);
// The opening leader continues or switches by partner's card to trick 1.
void OpeningLeaderContinuationRules(bool& Done);
// The leader's longest suit, unbid by the opponents.
void LongestSuitLeadRules(bool& Done);
// The leader's strictly longest suit is none of trumps, AvoidSuit and the
// suits of the opponents' first three bids.
bool LongestSuitUnbidByOpps();
// The first side suit other than CurSuit where the dummy's ace-jack (or
// better second) sits over CurSeat's king: ChosenSuit.
bool FindKingUnderDummyAceJack();

// ---- Tests the defender's third card asks as well ----
// CurSeat's A-J long in CurSuit against the dummy's ten.
bool AceJackLongVsDummyTen();
// The dummy's aces and kings under them count exactly four.
bool DummyHoldsFourTopControls();

} // namespace kestrix
