// The play-time drawing of the table that the deal flow asks for: the card
// faces and backs, the card in the trick area, the dummy, the penalty card,
// the vulnerability marks and the trick review. The painters themselves are
// in ui/play_hand, ui/play_backs, ui/play_trick and ui/play_penalty.
#pragma once

#include "core/state.h"
#include "ui/seat_labels.h"

namespace kestrix {

class Canvas;

extern bool CompCdPending;   // a computer seat is about to play: its face-down hand is redrawn
extern bool DrawBacksFlag;   // the next face-down hand is drawn with the card back
extern bool CardRedrawF;     // the dummy has been redrawn
extern i32 CardDrawCount;    // cards the hand painters draw while a trick is redrawn

void DrawCardFace(Canvas& buffer);
void DrawFaceDownHand();
void DrawPenaltyPileCard();
void DrawPlayedCard();
// The card at TrickPos marked as drawn and drawn.
void ShowPlayedCard();
void DrawVulnerability(bool flag);
void EraseTrickArea();
void RedrawDummyHand(i32 count);
void SetCardRect();
// ShowTrickReview: ui/trick_review.h.

} // namespace kestrix
