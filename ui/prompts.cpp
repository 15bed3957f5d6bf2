#include "ui/prompts.h"
#include "ui/table_layout.h"
#include "ui/back_buffer.h"

#include <algorithm>

#include "core/deal_flags.h"
#include "platform/platform.h"
#include "core/prefs.h"

namespace kestrix {

namespace {

constexpr Color kRed = 0x0000FF, kYellow = 0x00FFFF;

int PromptBand() { return static_cast<int>(LayoutBand()); }

struct Pt {
    int x, y;
};

// Where the prompts of the middle line start, by layout.
const Pt kSelectAt[3] = {{120, 378}, {253, 508}, {270, 700}};
const Pt kQuietSelectAt[3] = {{120, 378}, {278, 508}, {0, 0}};
const Pt kContinueMidAt[3] = {{148, 378}, {278, 508}, {300, 700}};

void UsePromptFont(Canvas& c, Color colour)
{
    static const int size[3] = {10, 12, 18};
    FontSpec f;
    f.Face = "MS Sans Serif";
    f.Bold = true;
    f.Size = size[PromptBand()];
    f.Colour = colour;
    c.SetFont(f);
}

void Draw(const char* text, Pt at, Color colour)
{
    Canvas& c = Plat().BackBuffer();
    if (!c.Shows()) return;
    UsePromptFont(c, colour);
    c.TextOut(at.x, at.y, text);
}

// The right end of the longest prompt the middle line shows: the fonts at
// hand may write it wider than the line's erase rectangle.
int MidLineTextEnd()
{
    Canvas& c = Plat().BackBuffer();
    UsePromptFont(c, kYellow);
    const int b = PromptBand();
    int end = kSelectAt[b].x + c.TextWidth(kSelectCardPrompt);
    if (b != 2) end = std::max(end, kQuietSelectAt[b].x + c.TextWidth(kSelectCardPrompt));
    end = std::max(end, kContinueMidAt[b].x + c.TextWidth(kContinuePrompt));
    return std::min(end + 2, c.Width());
}

void Repaint() { Plat().RepaintFromBackBuffer(); }

void PlayDit() { Plat().PlaySoundFile("Dit1.wav"); }

void FillWallpaper(Canvas& c, const Rect& r)
{
    if (!c.Shows()) return;
    c.SetBrushPattern("Wallpaper.bmp");
    c.FillRect(r);
    c.SetBrushPattern("");
}

} // namespace

void EraseRectWithWallpaper(const Rect& r) { FillWallpaper(Plat().BackBuffer(), r); }

void EraseFormRectWithWallpaper(const Rect& r) { FillWallpaper(Plat().WindowCanvas(), r); }

void ClearContinuePrompt(Rect& r)
{
    static const Rect bottom[3] = {{0, 358, 380, 381}, {0, 575, 580, 630}, {0, 825, 730, 860}};
    r = bottom[PromptBand()];
    EraseRectWithWallpaper(r);
}

void ClearContinuePrompt()
{
    Rect r;
    ClearContinuePrompt(r);
}

void ClearMidPrompt(bool onForm, Rect& r)
{
    static const Rect mid[3] = {{120, 377, 530, 394}, {250, 508, 730, 538}, {265, 699, 1000, 730}};
    r = mid[PromptBand()];
    r.Right = std::max(r.Right, MidLineTextEnd());
    if (onForm) EraseFormRectWithWallpaper(r);
    else EraseRectWithWallpaper(r);
}

void ShowEnterBidPrompt(bool withSound)
{
    static const Pt at[3] = {{72, 365}, {152, 585}, {202, 825}};
    Plat().SetCursorShape(CursorShape::Wait);
    if (Prefs.WarningF) {
        Draw(kEnterBidPrompt, at[PromptBand()], kRed);
        Repaint();
        Plat().Sleep(500);
        Draw(kEnterBidPrompt, at[PromptBand()], kYellow);
        Repaint();
    }
    if (Prefs.WarningF && Prefs.SoundF && withSound) PlayDit();
    Draw(kEnterBidPrompt, at[PromptBand()], kYellow);
    Repaint();
    Plat().SetCursorShape(CursorShape::Arrow);
}

void ShowContinuePrompt(bool middle)
{
    static const Pt bottom[3] = {{28, 365}, {100, 585}, {110, 825}};
    const Pt at = middle ? kContinueMidAt[PromptBand()] : bottom[PromptBand()];
    Plat().SetCursorShape(CursorShape::Wait);
    Draw(kContinuePrompt, at, kYellow);
    Repaint();
    if (Prefs.WarningF && Plat().WindowFocused()) {
        Plat().Sleep(800);
        Draw(kContinuePrompt, at, kRed);
        Repaint();
        Plat().Sleep(500);
        Draw(kContinuePrompt, at, kYellow);
    }
    Repaint();
    if (Prefs.WarningF && Prefs.SoundF) PlayDit();
    Plat().SetCursorShape(CursorShape::Arrow);
}

void ShowSelectCardPrompt()
{
    const Pt* at = kSelectAt;
    Plat().SetCursorShape(CursorShape::Wait);
    Rect r;
    // On a table nobody sees only the pauses and the sound are kept.
    const bool shown = Plat().BackBuffer().Shows();
    if (Prefs.WarningF) {
        const Color colours[4] = {kRed, kYellow, kRed, kYellow};
        const int waits[3] = {500, 800, 500};
        for (int i = 0; i < 4; ++i) {
            if (shown) {
                ClearMidPrompt(false, r);
                Draw(kSelectCardPrompt, at[PromptBand()], colours[i]);
                Repaint();
            }
            if (i < 3) Plat().Sleep(waits[i]);
        }
    } else if (shown) {
        ClearMidPrompt(false, r);
        ClearMidPrompt(true, r);
        Draw(kSelectCardPrompt, at[PromptBand()], kYellow);
    }
    if (Prefs.WarningF && Prefs.SoundF) PlayDit();
    Plat().SetCursorShape(CursorShape::Arrow);
}

void ShowSelectCardPromptQuiet()
{
    Rect r;
    ClearMidPrompt(false, r);
    if (PromptBand() != 2) Draw(kSelectCardPrompt, kQuietSelectAt[PromptBand()], kYellow);
    Repaint();
    Plat().SetCursorShape(CursorShape::Arrow);
}

void ShowHintContinuePrompt()
{
    ClearContinuePrompt();
    ShowContinuePrompt(false);
}

} // namespace kestrix
