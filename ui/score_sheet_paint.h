// The WE/THEY score sheet: painted on the back buffer as a framed panel at
// the end of every hand (ScoreChangedF set) and on the score window's
// canvas whenever that window paints (ScoreChangedF clear). The scoring
// pass (scoring/score_pass.h) calls these painters through its hooks.
#pragma once

#include "platform/canvas.h"

#include "core/state.h"

namespace kestrix {

class Canvas;

// The score window's canvas while it paints; nullptr otherwise.
extern Canvas* ScoreWindowCanvas;

// Installs the painters and the score window's hooks into the scoring pass.
void InstallScoreSheetPainters();

// The framed sheet on the back buffer (band by band at x 402, 602 or 802),
// then the window shows the back buffer.
void PaintSheetOnBackBuffer();
// The sheet on the back buffer with its shadow, in the current layout.
Rect ScoreSheetArea();
// The sheet on ScoreWindowCanvas (ScoreSheetX 12).
void PaintSheetOnScoreWindow();

// The Chicago cycle's deal numbers in their compass places, on the score
// window (ScoreChangedF clear) or on the back buffer's panel (set).
void DrawChicagoDealMarks();
// The score window's "V" discs of the vulnerable sides (option Tricks).
void DrawScoreVulMarks();
// The disc of the side in ScoreSide.
void DrawScoreVulMark();

// The score window's state, kept by the window itself: shown or not, and
// how to make it repaint later.
extern bool ScoreWindowShownF;
extern void (*ScoreWindowInvalidate)();

} // namespace kestrix
