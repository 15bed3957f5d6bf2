// The analyses of the start of play and of each computer card: long-suit,
// honour, tenace and ruffing marks that the play rules read.
#pragma once

#include "core/state.h"

namespace kestrix {

extern i32 ShortSuitHeldLen;
extern Arr<Arr<bool, 1, 4>, 0, 3> ShortSuitMarks;  // rows N, S, E, W; [suit]
extern i32 RuffPlanSuit;
extern i32 LongSuitNT;

void NoteShortSuitHeldLen();
void MarkHonourSequenceSuits();
void NoteShortSuitsForRuff();
void MarkDummyVoids();
// The start-of-play marks of the declaring side and of the seat to play.
void MarkEstablishableSuits();
void MarkFourHonourSuits();
void MarkTenaceSuits();
void MarkHonourPatterns();
void MarkGuardedHonours();
void NoteSideTrickMargin();
void NoteHonourCountdown();
void MarkStartLongSuits();

} // namespace kestrix
