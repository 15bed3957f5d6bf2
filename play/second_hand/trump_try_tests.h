// Suit finders, trick-state and holding tests of the ruff-or-discard rules,
// and the services they ask of the shared predicates. Suit finders scan
// spades, hearts, clubs, diamonds and set ChosenSuit to the first suit that
// passes; each test restores what it moves unless it says otherwise.
#pragma once

#include "core/state.h"
#include "play/second_hand/entries.h"

namespace kestrix {

// ---- Suit finders ----
bool FindDealtSmallDoubleton();
bool FindTwoJackMissingSuits();
bool PlanFinesseTowardAKJ();  // the declaring side's lead plan

// ---- Trick-state tests ----
bool OppRuffingTrick();
bool OppsCannotBeatWinner();
bool WinnerIsDeclaringSide();
bool LedSuitOnlyWithWinners();  // leaves CurSuit at the suit led
i32 LeaderSideLedSuitCount();
i32 CountCdsInCurSuit();
bool AceWithWinnerSide();
bool WinnerCanBeBeaten();

// ---- Holding tests ----
bool AceJackWithPartnerQueen();

// A signal card in the suit led, else the low card; the trick's winner
// brought up to date for whichever the cursor names.
void SignalOrPlayLow(bool& Done);

// ---- Shared tests the ruff-or-discard rules ask ----

} // namespace kestrix
