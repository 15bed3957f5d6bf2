// The defenders' leads at tricks 2 to 13 in suit contracts.
#pragma once

#include "core/state.h"

namespace kestrix {

void DefenderLeadRules(bool& Decided);

// The dummy holds a card of rank `rank` (not 0) in CurSuit.
bool DummyHoldsRank(i32 rank);
// CurSeat's partner has shown out of trumps.
bool PartnerShowedOutOfTrumps();

// CurSeat's partner has shown out of trumps.
bool PartnerShowedOutOfTrumps();

// Dummy's top card is a sure trick (safe from a ruff) in exactly one suit
// besides the suit led.
bool DummyHasOneWinningSuit();

// A following seat's card brought back to the suit led: CurSuit := the suit
// led (kept). A top card chosen where a low one does the same work becomes
// the lowest; with nothing chosen the lowest card of the suit led is taken;
// a chosen slot that is empty becomes the lowest card.
void PreferLowInLedSuit(bool& Done);

// The defenders' suit-preference choice for CurSeat (AvoidSuit is the
// opening-lead suit during the search and put back after): the suit found
// is noted as the seat's own; with the ace of it over a short holding of
// the dummy at the seat's second card the ace (or, short of the tricks to
// defeat the contract, the opening-lead suit's top card in the majors) is
// chosen. On lead the chosen suit is CurSuit.
void DefCashAceOrReturnLead(bool& Done);

// The first suit, not `excludeSuit`, AvoidSuit or the suit of LeadCard,
// where CurSeat's top card is the ace and the dummy holds cards; with the
// trumps still out a suit an opponent has shown out of is skipped, and
// late in the play (nine cards played) a suit the dummy, out of trumps,
// and CurSeat hold all the rest of: ChosenSuit. CurSuit restored.
bool FindAceSuitToCash(i32 excludeSuit);

// ---- Tests the notes on the user's card share with the defence rules ----
// The first side suit other than CurSuit where the dummy's ace-jack (or
// better second) sits over CurSeat's king: ChosenSuit.
bool FindKingUnderDummyAceJack();
// The last trick's first card is an ace and its third a queen.
bool LastTrickAceThenQueen();
// The first suit, not trumps nor bid by the declaring side, where
// partner's first lead was low: ChosenSuit.
bool FindPartnerLowLeadSuit();
bool LowerCardsOfLeadAccounted();
// The first side suit in which the dummy holds a doubleton below the jack
// at its second card; 0 when none.
i32 DummyWeakDoubletonSideSuit();
bool AceJackLongVsDummyTen();
bool RuleOfElevenOneUnseen();
bool PartnerRenewedHonourLead();
bool SuitFullyCountedOrJTUnderQ();
// The dummy holds cards in all three suits other than CurSuit.
bool DummyHoldsOtherThreeSuits();

} // namespace kestrix
