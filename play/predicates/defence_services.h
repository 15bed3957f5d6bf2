// Shared reads of the play rules.
#pragma once

#include "core/state.h"

namespace kestrix {

// The dummy holds a card of rank `rank` (not 0) in CurSuit.
bool DummyHoldsRank(i32 rank);

// CurSeat's partner has shown out of trumps.
bool PartnerShowedOutOfTrumps();

// CurSeat's partner has shown out of trumps.
bool PartnerShowedOutOfTrumps();

// The seat to play is a defender out of trumps whose partner has shown out
// of them too.
bool DefendersOutOfTrumps();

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

} // namespace kestrix
