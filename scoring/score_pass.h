// The score-sheet entry: the end of a hand calls UpdateScoreSheet with
// ScoreChangedF set, which scores the deal once and then asks for the sheet
// to be painted; the score window calls it with ScoreChangedF clear, which
// only paints. The painting itself is done by the desktop through the hooks
// below; with no hook installed nothing is drawn, so whole deals score in
// tests and in the headless driver.
#pragma once

#include "core/state.h"

namespace kestrix {

struct TScoreSheetHooks {
    // Paints the framed sheet on the back buffer and shows it.
    void (*PaintOnBackBuffer)() = nullptr;
    // Paints the sheet on the score window's canvas.
    void (*PaintOnScoreWindow)() = nullptr;
    // Draws the score window's vulnerability marks (when it exists).
    void (*DrawScoreWindowMarks)() = nullptr;
    // The score window exists and is shown.
    bool (*ScoreWindowShown)() = nullptr;
    // Asks the score window to repaint itself later.
    void (*InvalidateScoreWindow)() = nullptr;
};
extern TScoreSheetHooks ScoreSheetHooks;

void UpdateScoreSheet();

// One scoring-and-painting pass; Scoring is on only in the pass the end of
// a hand starts.
void PaintScoreSheet(bool Scoring);

} // namespace kestrix
