// The penalty pile: the user's revoked card lies face up on the table
// until it is played.
#pragma once

#include "platform/canvas.h"

namespace kestrix {

// Outline of the penalty card in the current layout.
Rect PenaltyCardOutline();
// Draws PenaltyCard at the pile on the back buffer.
void DrawPenaltyCard();
void DrawPenaltyPicture();
void DrawPenaltyPictureScaled();

} // namespace kestrix
