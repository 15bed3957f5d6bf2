// Suit finders, trick-state and holding tests of the ruff-or-discard rules,
// and the services they ask of the shared predicates. Suit finders scan
// spades, hearts, clubs, diamonds and set ChosenSuit to the first suit that
// passes; each test restores what it moves unless it says otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- Suit finders ----
bool FindSuitSideKingsQueenOut();
bool FindDoubletonUnderPartnerAce();
bool FindDealtSmallDoubleton();
bool FindTwoJackMissingSuits();
bool StrongTrumpsTwoHonourSuits();
bool PlanFinesseTowardAKJ();  // the declaring side's lead plan
bool FindMasterSuitToPlan();  // ChosenSuit and the defenders' lead plan
// The suit of CurSeat's card in the last trick (ChosenSuit); 0 when it
// played none there.
i32 SuitPlayedToLastTrick();

// ---- Trick-state tests ----
bool OppRuffingTrick();
bool TrumpWouldWinTrick();
bool OppsCannotBeatWinner();
bool WinnerIsDeclaringSide();
bool LedSuitOnlyWithWinners();  // leaves CurSuit at the suit led
i32 LeaderSideLedSuitCount();
i32 CountCdsInCurSuit();
bool AceWithWinnerSide();
bool WinnerCanBeBeaten();

// ---- Holding tests ----
bool SecondTrumpOverOppTop();
bool AceJackWithPartnerQueen();
bool WholeHoldingIsSequence();
i32 CountOppHonoursAbove(i32 rank);

// A signal card in the suit led, else the low card; the trick's winner
// brought up to date for whichever the cursor names.
void SignalOrPlayLow(bool& Done);

// ---- Shared tests the ruff-or-discard rules ask ----
// (EitherHandTrumpsAndOneSideSuit is declared with the declaring side's lead
// finders.)
bool FindSideSuitWithoutWinner();
bool FindLongSuitToUnblock();
bool CanRuffUnruffedTrick();
bool SecondTrumpBeatsOpps();

} // namespace kestrix
