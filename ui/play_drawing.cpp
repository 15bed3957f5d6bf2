#include "ui/play_drawing.h"

#include "core/cursor_scope.h"
#include "core/seats.h"
#include "platform/canvas.h"
#include "ui/play_hand.h"

namespace kestrix {

bool CompCdPending = false;
bool DrawBacksFlag = false;
bool CardRedrawF = false;
i32 CardDrawCount = 1;

// The hand card's face and place: the bottom row's position routine and
// the hand painter.
void DrawCardFace(Canvas&) { DrawHandCard(); }
void SetCardRect() { PlaceBottomHandCard(); }

// The dummy, drawn for its own seat whoever is the seat in hand.
void RedrawDummyHand(i32 count)
{
    CursorScope keep(CurSeat);
    CurSeat = DummySeat();
    DrawDummyHand(count);
}

void ShowPlayedCard()
{
    if (TrickPos < 1 || TrickPos > 4) return;
    CurrentTrick[TrickPos].DrawnF = true;
    DrawPlayedCard();
}

} // namespace kestrix
