// The score window's engine side: its place on the screen (section "WnPos",
// keys "ScoreX" and "ScoreY"), its size in the current layout, and its
// picture, painted on any canvas (the Qt window shows it).
#pragma once

#include "platform/canvas.h"

namespace kestrix {

// Left and top of the window on the screen; defaults 400 and 59.
extern int ScoreX, ScoreY;

// The window's background colour (a light orange).
inline constexpr Color kScoreWindowColour = 0x009FD1FE;

// Client size: 225 x 368, scaled by the screen height over 600 in the medium
// and large layouts, and never smaller than the sheet drawn in the layout.
void ScoreWindowSize(int& w, int& h);

// Keeps a new position without writing it (the window is being moved).
void NoteScoreWindowPos(int x, int y);

// The whole window: background, frames and the current score sheet with
// its marks. Scores nothing.
void PaintScoreWindow(Canvas& c);

} // namespace kestrix
