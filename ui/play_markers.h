// Markers of the play area: the compass with the seat to play, the tricks
// panel, the finished trick gathered as a pile, and the erasing of the hand
// areas.
#pragma once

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

// The deal ends by a claim: finished tricks are no longer counted.
extern bool ClaimedF;

} // namespace kestrix
