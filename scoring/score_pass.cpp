#include "scoring/score_pass.h"

#include "core/deal_flags.h"
#include "scoring/chicago.h"
#include "scoring/rubber.h"
#include "core/score_sheet.h"
#include "core/prefs.h"

namespace kestrix {

TScoreSheetHooks ScoreSheetHooks;

namespace {

bool ScoreWindowShown() { return ScoreSheetHooks.ScoreWindowShown && ScoreSheetHooks.ScoreWindowShown(); }

void DrawWindowMarks()
{
    if (ScoreWindowShown() && ScoreSheetHooks.DrawScoreWindowMarks) ScoreSheetHooks.DrawScoreWindowMarks();
}

} // namespace

void PaintScoreSheet(bool Scoring)
{
    if (Scoring) {
        i32 count = 0;
        ScoreDeal(count);
        if (Prefs.Chicago)
            ChicagoBonus(count);
        else if (ScoreUndo.Valid && !ScoreUndo.RubberOver && IsRubberOver())
            RubberBonus(count);  // only for the deal that ended the rubber
    }
    if (ScoreChangedF) {
        if (ScoreSheetHooks.PaintOnBackBuffer) ScoreSheetHooks.PaintOnBackBuffer();
    } else {
        if (ScoreSheetHooks.PaintOnScoreWindow) ScoreSheetHooks.PaintOnScoreWindow();
    }
    if (ScoreSide == 1 || ScoreSide == 2) BidSeat = ScoreSide;
}

void UpdateScoreSheet()
{
    if (ReplayBoardF) {
        // A replayed board is neither scored nor drawn.
        DrawWindowMarks();
        return;
    }
    if (ScoreChangedF) {
        PaintScoreSheet(true);
        if (ScoreWindowShown() && ScoreSheetHooks.InvalidateScoreWindow) ScoreSheetHooks.InvalidateScoreWindow();
        return;
    }
    PaintScoreSheet(false);
    DrawWindowMarks();
}

} // namespace kestrix
