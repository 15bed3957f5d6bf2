// What the trick in progress shows a seat that is not on lead: who wins it
// and with what, whether that card can be beaten or ruffed, how far the
// suit led is gone; and the pickers that name one card of CurSeat for the
// following rules (the caller commits it). Each reads CurSeat, CurSuit and
// WinningCard and restores what it moves unless it says otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- Trick and winning-card tests ----
bool PartnerTopIsUnruffedMaster();
bool PartnerWinsWithMaster();
bool PartnerWinsOverDummy();
bool WinnerTopsPlayedRun();
bool TopOrWinnerIsMaster();          // CurSuit := suit led, CurCardIdx (both kept)
bool HoldsAllButOneAboveWinner();
bool DummyTopBelowWinner();
bool PartnerTenWinsUnderHonours();
bool LedSuitNearlyExhausted();       // CurSuit := suit led (kept)
bool LedSuitOppsHoldNone();          // CurSuit := suit led (kept)
bool LedSuitSafeFromRuff();
i32 TrickWinnerPartnerSeat();
bool WinnerQueenPartnerHoldsAce();
bool SideHoldsAllAboveWinner();
bool RankPlayedInLedSuit(i32 rank);
bool TopIsNextAboveWinner();
// An opponent of CurSeat can still play a higher card of `card`'s suit.
bool OppCanBeatCard(const TCardRec& card);

// ---- Shared tests they rest on ----
// The card one above the winning card is played inside the unbroken run of
// played cards from the ace. CurCardIdx is left at its played slot (13
// when none).
bool WinnerJustBelowPlayedRun();
// (PartnerOfTrickWinner is declared with the following play's choices.)
// CurSeat's card at CurCardIdx of CurSuit is a winner.
bool CurCardIsWinner();

// ---- Card pickers ----
bool SwitchDiscardToLongSuit();
bool LowestCdOverDummyAndWinner();
bool LowestCdAboveRankAndWinner(i32 rank);
bool LowestCdBeatsDummyTop();
bool LowestTrumpOverDummy();
bool FindCheapestBeatIdx();
void PlayTopTrump(bool& Done);
void RaiseRuffOverPartnerTrump();
bool FindLowestNonWinnerIdx();
bool MatchedSingletonSuit();

} // namespace kestrix
