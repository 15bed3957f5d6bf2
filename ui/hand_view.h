// The hand view of the opponents or of the partner: two dealt hands face up,
// all thirteen cards as dealt, on a yellow panel laid over the table on the
// main window, until the window is next repainted from the back buffer.
#pragma once

#include "core/state.h"
#include "platform/canvas.h"

namespace kestrix {

// Draws the 13 cards of DealtHands[EvalSeat] on the window: FaceUp 0 or 1
// is stored in each card's DrawnF first (another value keeps it).
void DrawViewHand(int faceUp);
// Draws DealtHands[EvalSeat][DealCardIdx] in its view slot: outline and
// face, or (not drawn face up) its back.
void DrawViewCard();

// The faces of the view's cards, one painter per rank, and the pictures.
void DrawViewTwo();
void DrawViewThree();
void DrawViewFour();
void DrawViewFive();
void DrawViewSix();
void DrawViewSeven();
void DrawViewEight();
void DrawViewNine();
void DrawViewTen();
void DrawViewJack();
void DrawViewQueen();
void DrawViewKing();
void DrawViewAce();
void DrawViewPicture();
void DrawViewPictureScaled();

// The whole view: view 2 East and West (the opponents), view 1 North and
// South (the partner and the user). Sets HandsMenuUsed and HandsShown,
// clears NormalHandView and InputErrCount, and leaves EvalSeat at the
// second seat drawn. With the option Show HCPs each seat's high-card points
// stand in a green box left of its row.
void ShowHandView(int view);
// The yellow panel of a view in the current layout.
Rect HandViewPanel(int view);

} // namespace kestrix
