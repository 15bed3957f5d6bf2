#include "ui/score_window.h"

#include <algorithm>

#include "core/deal_flags.h"
#include "platform/platform.h"
#include "scoring/score_pass.h"
#include "core/score_sheet.h"
#include "ui/score_sheet_paint.h"
#include "ui/table_layout.h"

namespace kestrix {

int ScoreX = 400, ScoreY = 59;

void ScoreWindowSize(int& w, int& h)
{
    const int screen = Plat().ScreenHeight();
    w = 225, h = 368;
    if (LargeScreen || MediumScreen || screen >= 768) {
        w = w * screen / 600;
        h = h * screen / 600;
    }
    // The sheet's own extent in the layout: the window shows all of it.
    static const int kMinW[3] = {225, 290, 360};
    static const int kMinH[3] = {368, 480, 600};
    const int b = static_cast<int>(LayoutBand());
    w = std::max(w, kMinW[b]);
    h = std::max(h, kMinH[b]);
}

void NoteScoreWindowPos(int x, int y) { ScoreX = x, ScoreY = y; }

namespace {

// A sunken frame: dark top and left edges, light bottom and right ones.
void Bevel(Canvas& c, const Rect& r)
{
    c.SetPenWidth(1);
    c.SetPenColor(0x808080);
    c.Line(r.Left, r.Top, r.Right - 1, r.Top);
    c.Line(r.Left, r.Top, r.Left, r.Bottom - 1);
    c.SetPenColor(0xFFFFFF);
    c.Line(r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1);
    c.Line(r.Right - 1, r.Top, r.Right - 1, r.Bottom - 1);
    c.SetPenColor(0x000000);
}

} // namespace

void PaintScoreWindow(Canvas& c)
{
    int w = 0, h = 0;
    ScoreWindowSize(w, h);
    c.SetBrushPattern("");
    c.SetBrushClear(false);
    c.SetBrushColor(kScoreWindowColour);
    c.FillRect(Rect{0, 0, c.Width(), c.Height()});
    Bevel(c, Rect{0, 0, w, h});
    Bevel(c, Rect{8 * w / 225, 8 * h / 368, (8 + 209) * w / 225, (8 + 353) * h / 368});

    ScoreChangedF = false;
    ScoreSheetX = 12;
    Canvas* saved = ScoreWindowCanvas;
    ScoreWindowCanvas = &c;
    UpdateScoreSheet();
    ScoreWindowCanvas = saved;
}

} // namespace kestrix
