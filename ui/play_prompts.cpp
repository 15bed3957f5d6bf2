#include "ui/play_prompts.h"

#include <string>

#include "core/state.h"
#include "platform/platform.h"
#include "ui/last_trick_view.h"
#include "ui/table_layout.h"

namespace kestrix {

bool ShowNSHandF = false, ShowEWHandF = false;

namespace {
int B() { return static_cast<int>(LayoutBand()); }
} // namespace

void DrawContinuePrompt(bool lowPos)
{
    Canvas& c = Plat().WindowCanvas();
    FontSpec f;
    f.Face = "MS Sans Serif";
    f.Bold = true;
    f.Underline = true;
    f.Colour = 0x0000FF;
    static const int size[3] = {8, 10, 14};
    static const int x[3] = {75, 160, 200};
    const int b = B();
    f.Size = size[b];
    const int y = b == 0 ? 223 : b == 1 ? 405 : (lowPos ? 590 : 660);
    c.SetFont(f);
    // In its low place the prompt is the Last Trick panel's: it keeps
    // inside the panel (the text is wider in this program's font than the
    // place allows in the small and large layouts).
    if (lowPos) {
        const int right = LastTrickPanel().Right - 4;
        while (f.Size > 6 && x[b] + c.TextWidth(kViewContinuePrompt) > right) {
            --f.Size;
            c.SetFont(f);
        }
    }
    c.SetBrushClear(true);
    c.TextOut(x[b], y, kViewContinuePrompt);
    c.SetBrushClear(false);
}

void DrawHandViewSeatLabels(int view)
{
    if (view != 1 && view != 2) return;
    const i32 marked = (ShowNSHandF || ShowEWHandF) ? Auction.DeclarerSeat : Auction.Dealer;
    int code;
    if (view == 1) code = marked == 1 ? 1 : marked == 3 ? 10 : 8;
    else code = marked == 2 ? 11 : marked == 4 ? 6 : 2;
    DrawViewSeatLabels(code);
}

void DrawViewSeatLabels(int code)
{
    Canvas& c = Plat().WindowCanvas();
    FontSpec f;
    f.Face = "Arial";
    f.Bold = true;
    f.Colour = 0x0000AA;
    static const int size[3] = {18, 24, 32};
    const int b = B();
    f.Size = size[b];
    c.SetFont(f);
    c.SetBrushClear(true);
    struct Letter {
        char Ch;
        int X[3], Y[3];
    };
    struct Pair {
        int Code;
        Letter Plain, Marked;  // Marked.Ch 0: no letter is marked
        Letter Second;
    };
    // Each code: the letters drawn plain, then the marked one last.
    static const Pair pairs[] = {
        {1, {'S', {20, 30, 32}, {152, 282, 475}}, {'N', {20, 30, 40}, {45, 85, 125}}, {0, {}, {}}},
        {8, {'N', {20, 30, 30}, {45, 85, 125}}, {0, {}, {}}, {'S', {20, 30, 30}, {152, 282, 475}}},
        {10, {'N', {20, 30, 40}, {45, 85, 125}}, {'S', {20, 30, 40}, {152, 282, 475}}, {0, {}, {}}},
        {2, {'E', {22, 30, 40}, {45, 85, 125}}, {0, {}, {}}, {'W', {19, 30, 32}, {152, 282, 475}}},
        {6, {'E', {22, 30, 30}, {45, 85, 125}}, {'W', {19, 30, 30}, {152, 282, 475}}, {0, {}, {}}},
        {11, {'W', {19, 30, 30}, {152, 282, 475}}, {'E', {22, 30, 40}, {45, 85, 125}}, {0, {}, {}}},
    };
    for (const Pair& p : pairs) {
        if (p.Code != code) continue;
        c.TextOut(p.Plain.X[b], p.Plain.Y[b], std::string(1, p.Plain.Ch));
        if (p.Second.Ch) c.TextOut(p.Second.X[b], p.Second.Y[b], std::string(1, p.Second.Ch));
        if (p.Marked.Ch) {
            f.Underline = true;
            c.SetFont(f);
            c.TextOut(p.Marked.X[b], p.Marked.Y[b], std::string(1, p.Marked.Ch));
        }
    }
    c.SetBrushClear(false);
}

} // namespace kestrix
