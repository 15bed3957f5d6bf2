// Reading and giving the defenders' signals kept in SignalMemo, and the
// defender's second-hand tests that read them. CurSuit is the suit asked
// about unless a routine says otherwise.
#pragma once

#include "core/state.h"
#include "play/second_hand/entries.h"

namespace kestrix {

// ---- Reading the signal memory ----
bool FirstSignallerHigh();
bool SecondSignallerHigh();
bool FirstSignallerLow();
bool SecondSignallerLow();
// The cards of CurSuit left for the unseen hand when partner is taken to
// hold four (two when that leaves too few).
i32 DeclarerSuitLenGuess();

// ---- Giving signals ----
void ChooseCountCard(bool& Done);
void CountSignalInChosenSuit(bool& Done);
bool FindWeakDealtSuit();
bool HasSuitLongerThanDummy();

// ---- The defender's second-hand tests ----
bool TrumpBetweenDummyTops();
bool MasterSuitRhoShowedOut();
bool TrumpQueenStillGuarded();
bool KingDoubletonUnderDummyQueen();

} // namespace kestrix
