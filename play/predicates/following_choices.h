// Tests and card choices of a seat following to a trick: who wins the
// trick and for which side, entries to partner outside the suit led, the
// side's sure tricks against the contract, ruffs, and the card over the
// winner. Routines restore the cursors they move for their tests unless
// they say otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- The trick in progress ----
i32 PartnerOfTrickWinner();  // 0 before a card is winning
bool WinnerSideChangedFromMemo();
void RecordTrickWinnerMemo(bool flag);
bool WinnerIsSureTrick();
bool WinnerContinuesPlayedRun();
bool WinnerIsEffectivelyKing();
bool PartnerTopBeatsHonourFirstTrick();
bool PartnerCanRuffOrOppsOut();  // may leave ChosenSuit at partner's other suit
bool LhoFirstCdIsSignal();
bool CanAffordToLoseTrick();

// ---- Holdings in the suit led ----
bool AceJackOverOppKing();
bool AceJackAfterHonourPlayed();
bool HoldsBrokenHonoursInLedSuit();
bool HoldsQTenOrJTenUnderOppHonours();
bool SecondCdRunAbovePartnerWinner();
bool HasTopHonoursOverDummy();
// Leaves CurSuit at the winning card's suit when the run test is reached.
bool NoEntryAndSecondCdBelowRun();

// ---- Card choices ----
bool LowestCdAboveWinner();  // ChosenCardIdx; never the top card
bool ChooseLowestOverTrump();  // CurCardIdx
bool ChooseThirdFromQT9();  // CurCardIdx := 3
bool ChooseBottomOfRunOverDummy();  // CurCardIdx

// ---- Entries and sure tricks ----
bool HasEntryOutsideLedSuit();
bool SuitCanGiveEntry();
bool SureTricksShortOfContract();

} // namespace kestrix
