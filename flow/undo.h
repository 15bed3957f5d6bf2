// Undo of the last trick or card. The play state is saved at the start of
// every trick; taking back the trick in progress (or, with the trick area
// empty, the last finished trick) puts that saved state back, so every card
// returns to its hand and every note the cards left behind is taken back
// with it. The trick loop then restarts the trick from its leader.
#pragma once

#include <cstddef>

namespace kestrix {

// Adds a block of play state to what a trick's snapshot saves (the play
// rules register their plan records here).
void RegisterPlayUndoState(void* data, std::size_t size);
// Saves the state at the start of the trick about to be played.
void TakeTrickSnapshot();
// Forgets every snapshot (start of play).
void ClearTrickSnapshots();
// Puts back the state saved at the start of the trick in progress.
void RestoreTrickStart();
// Takes back the trick in progress or, with an empty trick area, the last
// finished trick. False when there is nothing to take back.
bool UndoLastTrick();
// The menu command: UndoLastTrick and, when it took something back, the
// restart of the trick loop.
void UndoLastTrickCommand();

} // namespace kestrix
