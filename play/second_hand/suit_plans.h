// The Rule-of-Eleven placing, the seats' weak-suit plans kept from trick to
// trick, and the suit-length functions of the following play.
#pragma once

#include "core/state.h"
#include "play/predicates/plan_memory.h"
#include "play/second_hand/entries.h"

namespace kestrix {

// CurSeat's plan suit, or the first suit (not the suit led nor trumps)
// where the side holds no winner and CurSeat no guarded honour, noted as a
// plan when CurSeat holds two or more: ChosenSuit. CurSuit restored.
bool PickWeakSuitPlan();
bool RepeatTopOrWinnerIsMaster();

// ---- Suit lengths ----
i32 StrictLongestDummySuit();
// The played cards of CurSuit and the seat's own make all thirteen.
bool OthersOutOfSuit();

} // namespace kestrix
