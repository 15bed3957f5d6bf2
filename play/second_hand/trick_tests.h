// What the trick in progress shows a seat that is not on lead: who wins it
// and with what, whether that card can be beaten or ruffed, how far the
// suit led is gone; and the pickers that name one card of CurSeat for the
// following rules (the caller commits it). Each reads CurSeat, CurSuit and
// WinningCard and restores what it moves unless it says otherwise.
#pragma once

#include "core/state.h"
#include "play/following/entries.h"
#include "play/predicates/partner_top_unruffed_master.h"
#include "play/second_hand/entries.h"

namespace kestrix {

// ---- Trick and winning-card tests ----
bool PartnerWinsOverDummy();
bool WinnerTopsPlayedRun();
bool PartnerTenWinsUnderHonours();
bool LedSuitOppsHoldNone();          // CurSuit := suit led (kept)
i32 TrickWinnerPartnerSeat();
bool WinnerQueenPartnerHoldsAce();
bool RankPlayedInLedSuit(i32 rank);
bool TopIsNextAboveWinner();

// ---- Shared tests they rest on ----
// The card one above the winning card is played inside the unbroken run of
// played cards from the ace. CurCardIdx is left at its played slot (13
// when none).
bool WinnerJustBelowPlayedRun();

// ---- Card pickers ----

} // namespace kestrix
