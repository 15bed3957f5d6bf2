// Recording the user's bid: the same records a computer seat's bid enters,
// the snapshot taken when the user's turn starts and the rollback after an
// insufficient bid.
#pragma once

namespace kestrix {

void SaveTurnCounters();
void RestoreTurnCounters();
void SaveSideLastCall();
// One less on the round counter of the seat to act's side.
void DecSideRound();
void RecordUserSuitBid();
void RecordUserNotrumpBid();
void UndoMisbidBookkeeping();

// The strain letter of the suit led to the current trick ('s', 'h', 'c', 'd').
char LedSuitStrain();
// A call typed while defending a trick notes a suit for the defence: by the
// pending strain and the trumps (not for a trump suit or a seven-level call).
void NoteUserStrainSuit();

} // namespace kestrix
