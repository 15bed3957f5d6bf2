#include "ui/play_markers.h"
#include "ui/back_buffer.h"

#include "core/dialogs.h"
#include "ui/prompts.h"
#include "platform/platform.h"
#include "core/prefs.h"
#include "ui/play_drawing.h"
#include "ui/table_layout.h"

namespace kestrix {

static Rect ByBand(const Rect& small, const Rect& medium, const Rect& large)
{
    switch (LayoutBand()) {
    case Band::Small: return small;
    case Band::Medium: return medium;
    default: return large;
    }
}

static int PointsByBand(int small, int medium, int large)
{
    switch (LayoutBand()) {
    case Band::Small: return small;
    case Band::Medium: return medium;
    default: return large;
    }
}

static bool TableTurned() { return Auction.DeclarerSeat == 1; }

void DrawCompassLetters()
{
    Canvas& c = Plat().BackBuffer();
    if (!c.Shows()) return;
    FontSpec f;
    f.Face = "Tahoma";
    f.Size = PointsByBand(14, 18, 24);
    c.SetFont(f);
    c.SetBrushClear(true);
    bool large = LayoutBand() == Band::Large;
    int x0 = LayoutBand() == Band::Small ? 110 : 400, y0 = LayoutBand() == Band::Small ? 10 : 30;
    struct P { int x, y; };
    P top = large ? P{1150, 30} : P{x0 + 470, y0 + 15};
    P left = large ? P{1113, 60} : P{x0 + 448, y0 + 38};
    P bottom = large ? P{1150, 90} : P{x0 + 471, y0 + 60};
    P right = large ? P{1180, 60} : P{x0 + 489, y0 + 38};
    bool turned = TableTurned();
    c.TextOut(top.x, top.y, turned ? "S" : "N");
    c.TextOut(bottom.x, bottom.y, turned ? "N" : "S");
    c.TextOut(left.x, left.y, turned ? "E" : "W");
    c.TextOut(right.x, right.y, turned ? "W" : "E");
    c.SetBrushClear(false);
}

void RedrawCompass()
{
    EraseRectWithWallpaper(ByBand({550, 20, 621, 93}, {835, 20, 960, 150}, {1100, 20, 1240, 130}));
    DrawCompassLetters();
}

void MarkSeatToPlay() { MarkSeatOnCompass(BidSeat); }

void MarkSeatOnCompass(i32 seat)
{
    RedrawCompass();
    if (seat < 1 || seat > 4) return;
    Canvas& c = Plat().BackBuffer();
    if (!c.Shows()) return;
    Rect box = ByBand({577, 27, 601, 47}, {867, 47, 894, 72}, {1143, 35, 1177, 70});
    bool large = LayoutBand() == Band::Large;
    static const int normalSm[5][2] = {{0, 0}, {0, 0}, {18, 23}, {0, 46}, {-21, 23}};
    static const int normalLg[5][2] = {{0, 0}, {2, -3}, {31, 28}, {0, 58}, {-31, 26}};
    static const int turnedSm[5][2] = {{0, 0}, {-1, 45}, {-24, 23}, {-2, 0}, {20, 22}};
    static const int turnedLg[5][2] = {{0, 0}, {2, 57}, {-36, 26}, {1, -3}, {36, 28}};
    const int(*tab)[2] = TableTurned() ? (large ? turnedLg : turnedSm) : (large ? normalLg : normalSm);
    box.Left += tab[seat][0];
    box.Right += tab[seat][0];
    box.Top += tab[seat][1];
    box.Bottom += tab[seat][1];
    c.SetBrushColor(0x00FFFF);
    c.FillRect(box);
    FontSpec f;
    f.Face = "Tahoma";
    f.Bold = true;
    f.Size = PointsByBand(14, 18, 24);
    f.Colour = 170;
    c.SetFont(f);
    c.SetBrushClear(true);
    c.TextOut(box.Left + 2, box.Top, std::string(1, "0NESW"[seat]));
    c.SetBrushClear(false);
}

void EraseTricksPanel() { EraseRectWithWallpaper(ByBand({9, 64, 99, 94}, {9, 89, 140, 124}, {9, 105, 200, 154})); }

void DrawTricksPanel()
{
    Canvas& c = Plat().BackBuffer();
    FontSpec f;
    f.Face = "Arial";
    f.Bold = true;
    f.Underline = true;
    f.Size = PointsByBand(10, 12, 16);
    c.SetFont(f);
    c.SetBrushClear(true);
    Band b = LayoutBand();
    int hy = b == Band::Small ? 49 : b == Band::Medium ? 70 : 80;
    c.TextOut(b == Band::Small ? 20 : 35, hy, "Won");
    c.TextOut(b == Band::Small ? 70 : 105, hy, "Lost");
    EraseTricksPanel();
    f.Underline = false;
    f.Size = PointsByBand(14, 18, 24);
    c.SetFont(f);
    i32 played = PlayCounts.PlayedN > 13 ? 13 : PlayCounts.PlayedN;
    int ny = b == Band::Small ? 69 : b == Band::Medium ? 85 : 105;
    c.TextOut(b == Band::Small ? 27 : 49, ny, std::to_string(PlayCounts.TricksNS));
    c.TextOut(b == Band::Small ? 74 : 114, ny, std::to_string(played - PlayCounts.TricksNS));
    c.SetBrushClear(false);
}

void CountTrickWon()
{
    if (WinningCard.Seat == 1 || WinningCard.Seat == 3) ++PlayCounts.TricksNS;
    if (Prefs.ShowTricksF) DrawTricksPanel();
}

void DrawTrickPile()
{
    Canvas& c = Plat().BackBuffer();
    Rect pile = ByBand({290, 262, 348, 356}, {430, 342, 520, 487}, {530, 452, 652, 642});
    int step = LayoutBand() == Band::Large ? 4 : 2;
    c.RoundRect(pile, CardCorner(), CardCorner());
    c.SetBrushColor(0xFFFFFF);
    for (int k = 1; k <= 4; ++k) {
        Rect r{pile.Left + k * step, pile.Top + k * step, pile.Right + k * step, pile.Bottom + k * step};
        c.RoundRect(r, CardCorner(), CardCorner());
    }
    Rect back = ByBand({301, 274, 349, 356}, {444, 355, 518, 485}, {551, 473, 654, 644});
    c.DrawPicture("CDBACK", back);
}

void GatherTrick()
{
    if (!ClaimedF) CountTrickWon();
    EraseTrickArea();
    if (TurnMode >= 0) {
        Rect r;
        ClearMidPrompt(false, r);
    }
    DrawTrickPile();
    RepaintFromBackBuffer();
    Plat().Sleep(1000);
    EraseTrickArea();
}

void EraseHandAreaOfSeat()
{
    Rect north = ByBand({174, 9, 505, 120}, {250, 20, 720, 190}, {255, 9, 900, 290});
    Rect left = ByBand({2, 95, 105, 400}, {2, 165, 195, 800}, {2, 165, 210, 800});
    Rect right = ByBand({540, 95, 640, 400}, {795, 165, 960, 800}, {1055, 165, 1280, 800});
    bool turned = TableTurned();
    if (CurSeat == 1) EraseRectWithWallpaper(north);
    else if (CurSeat == 2) EraseRectWithWallpaper(turned ? left : right);
    else if (CurSeat == 4) EraseRectWithWallpaper(turned ? right : left);
}

void EraseDummyArea()
{
    switch (DummyLetter) {
    case 'N':
    case 'S': EraseRectWithWallpaper(ByBand({165, 9, 505, 231}, {230, 9, 775, 307}, {295, 9, 1001, 447})); break;
    case 'E': EraseRectWithWallpaper(ByBand({377, 130, 640, 316}, {600, 200, 1100, 500}, {720, 300, 1280, 640})); break;
    case 'W': EraseRectWithWallpaper(ByBand({0, 130, 255, 316}, {0, 200, 397, 500}, {0, 300, 427, 640})); break;
    default: break;
    }
}

void EraseBottomHandArea() { EraseRectWithWallpaper(ByBand({169, 396, 475, 500}, {260, 530, 759, 800}, {295, 730, 930, 948})); }

} // namespace kestrix
