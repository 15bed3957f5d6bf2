#include "ui/play_drawing.h"

#include "platform/canvas.h"

namespace kestrix {

bool CompCdPending = false;
bool DrawBacksFlag = false;
bool CardRedrawF = false;
i32 CardDrawCount = 1;

// The painters of the table drawing come later; the deal flow already calls
// them at the points where the table changes.
void DrawCardFace(Canvas&) {}
void DrawFaceDownHand() { DrawBacksFlag = false; }
void DrawPenaltyPileCard() {}
void DrawPlayedCard() { CompCdPending = false; }
void DrawVulnerability(bool) {}
void EraseTrickArea() {}
void RedrawDummyHand(i32) { CardRedrawF = true; }
void SetCardRect() {}
void ShowTrickReview() {}

} // namespace kestrix
