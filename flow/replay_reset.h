// The clearing routines of a replayed play (ResetPlayForReplay is declared
// with the interpretation of the user's call).
#pragma once

namespace kestrix {

void ClearSeatSuitMarks();
void ClearSideSuitMarks();
void ClearBidSuits();
void ClearAceSuitMarks();
void ClearLongSuitMarkedFlags();
void ClearSideSuitNote();

} // namespace kestrix
