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

} // namespace kestrix
