// Markers of the play area: the compass with the seat to play, the tricks
// panel, the finished trick gathered as a pile, and the erasing of the hand
// areas.
#pragma once

#include "core/deal_flags.h"
#include "core/state.h"

namespace kestrix {

void MarkSeatToPlay();
// The compass with `seat` marked (none for a seat outside 1..4).
void MarkSeatOnCompass(i32 seat);
void RedrawCompass();
void DrawCompassLetters();
void DrawTricksPanel();
void EraseTricksPanel();
void CountTrickWon();
void GatherTrick();
void DrawTrickPile();
void EraseHandAreaOfSeat();
void EraseDummyArea();
void EraseBottomHandArea();

// ClaimedF (the deal ended by a claim) is one of the deal's control flags,
// core/deal_flags.h.

} // namespace kestrix
