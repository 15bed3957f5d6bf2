// The defenders' leads at tricks 2 to 13 in suit contracts.
#pragma once

#include "core/state.h"
#include "play/defence_leads/entries.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/draw_trump_side_finders.h"  // DummyWeakDoubletonSideSuit
#include "play/predicates/partner_lead_reads.h"

namespace kestrix {

// ---- Tests the notes on the user's card share with the defence rules ----
// The last trick's first card is an ace and its third a queen.
bool LastTrickAceThenQueen();
// The first suit, not trumps nor bid by the declaring side, where
// partner's first lead was low: ChosenSuit.
bool FindPartnerLowLeadSuit();
// The dummy holds cards in all three suits other than CurSuit.
bool DummyHoldsOtherThreeSuits();

// ---- Rule sets of the defender's lead ----
// The lead that gives partner a ruff in the suit that won the last trick
// (partner out of it, the leader still holding it), or a cash or exit in
// its place. Undecided, CurSuit is the last trick's winning suit.
void PartnerRuffLeadRules(bool& Done);
// The last rules of the defender's lead: continue a suit already played or
// switch, keeping out `avoidedSuit` (0 for none).
void ConcludeDefLeadRules(i32 avoidedSuit, bool& Done);

} // namespace kestrix
