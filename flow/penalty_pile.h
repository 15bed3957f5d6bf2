// The penalty pile of the user's revoke: the revoked card moved there, the
// pile's card played to the trick, and the wipe of its place.
#pragma once

#include "core/state.h"

namespace kestrix {

extern bool RevokeHandledF;     // a revoke was just handled: wrong-suit clicks only beep
extern bool PenaltyPileWarned;  // the penalty-pile warning was shown for this click
extern bool InputTaken;         // the user's input of this wait has been taken

inline constexpr const char* kProperSuitMessage =
    "Hi Bridge Buddy, please be more careful! You must continue play in the proper suit.";

// Hands[CurSeat][CurSuit][CurCardIdx] goes to the empty pile (owed by
// CurSeat), leaves the hand and is drawn at the pile; with a card already
// in the pile only DoubleRevokeF is raised.
void MoveCardToPenaltyPile();
// Plays the pile's card for the seat to play at TrickPos and ends the user's turn.
void PutCardInTrick();
// Wipes the pile's place on the back buffer and empties the pile.
void ErasePenaltyCard();
// The bottom hand redrawn (its area wiped first) with the select prompt.
void RedrawHandWithPrompt();
// A card has been led and CurSeat holds none of its suit.
bool VoidInLedSuit();

} // namespace kestrix
