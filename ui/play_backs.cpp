#include "ui/play_backs.h"

#include "platform/platform.h"
#include "core/prefs.h"
#include "ui/play_drawing.h"
#include "ui/play_face.h"
#include "ui/table_layout.h"

namespace kestrix {

namespace {

int B() { return static_cast<int>(LayoutBand()); }

int ScreenCorner() { return Plat().ScreenHeight() >= 1024 ? 18 : 14; }

// Where the sliding back starts and how it moves, by seat and dummy.
struct Slide {
    int X, Y;    // top-left at step 0
    int Side;    // 0 top, 1 left, 2 right
};

bool SlideFor(int seat, Slide& s)
{
    const int b = B();
    const bool southDummy = DummyLetter == 'S';
    static const int north[3][2] = {{225, 90}, {300, 90}, {400, 190}};
    static const int westLeft[3][2] = {{95, 150}, {150, 180}, {190, 250}};
    static const int eastLeft[3][2] = {{95, 150}, {155, 180}, {195, 250}};
    static const int eastRight[3][2] = {{450, 100}, {700, 180}, {850, 250}};
    static const int westRight[3][2] = {{450, 100}, {700, 180}, {890, 200}};
    const int(*t)[2] = nullptr;
    switch (seat) {
    case 1: t = north, s.Side = 0; break;
    case 2: t = southDummy ? eastLeft : eastRight, s.Side = southDummy ? 1 : 2; break;
    case 4: t = southDummy ? westRight : westLeft, s.Side = southDummy ? 2 : 1; break;
    default: return false;
    }
    s.X = t[b][0], s.Y = t[b][1];
    return true;
}

bool SlideGoesOn(int side, int o)
{
    switch (side) {
    case 0: return o < 60;
    case 1: return o < 110;
    default: return o > -140;
    }
}

void DrawStaticBacks()
{
    if (CurSeat < 1 || CurSeat > 4) return;
    Canvas& c = Plat().BackBuffer();
    if (!c.Shows()) return;  // the backs place nothing for the game
    const int b = B();
    static const int step[3] = {20, 30, 40};
    static const int inset[3] = {0, 2, 4};
    const bool sideDummy = DummyLetter == 'E' || DummyLetter == 'W';
    int w = 0, h = 0, x0 = 0, y0 = 0;
    bool across = false;  // backs run left to right (North) or top to bottom
    if (sideDummy && CurSeat == 1) {
        static const int size[3][2] = {{58, 94}, {90, 145}, {122, 190}};
        static const int at[3][2] = {{175, 20}, {260, 30}, {260, 30}};
        w = size[b][0], h = size[b][1], x0 = at[b][0], y0 = at[b][1];
        across = true;
    } else {
        static const int sideSize[3][2] = {{90, 65}, {145, 90}, {190, 122}};
        static const int topDummySize[3][2] = {{90, 65}, {155, 97}, {190, 122}};
        static const int leftAt[3][2] = {{5, 95}, {10, 170}, {10, 170}};
        static const int rightAt[3][2] = {{541, 95}, {800, 170}, {1067, 170}};
        const int(*size)[2] = sideDummy ? sideSize : topDummySize;
        w = size[b][0], h = size[b][1];
        bool left;
        if (sideDummy) left = DummyLetter == 'E';
        else left = (DummyLetter == 'N' && CurSeat == 4) || (DummyLetter == 'S' && CurSeat == 2);
        x0 = left ? leftAt[b][0] : rightAt[b][0];
        y0 = left ? leftAt[b][1] : rightAt[b][1];
    }
    int d = 0;
    const int i = inset[b];
    for (int suit = 1; suit <= 4; ++suit)
        for (int slot = 1; slot <= 13; ++slot) {
            if (Hands[CurSeat][suit][slot].Rank == 0) continue;
            Rect r = across ? Rect{x0 + d, y0, x0 + d + w, y0 + h} : Rect{x0, y0 + d, x0 + w, y0 + d + h};
            DrawCardOutline(c, r, ScreenCorner());
            DrawCardBackInside(c, r, 5 + i, 6 + i, 3);
            d += step[b];
        }
}

void AnimateBack()
{
    Slide s;
    if (!SlideFor(CurSeat, s)) return;
    Canvas& c = Plat().BackBuffer2();
    const int b = B();
    static const int size[3][2] = {{90, 65}, {90, 145}, {122, 190}};
    const int h = Plat().ScreenHeight();
    const int bandX = h > 864 ? 10 : h >= 768 ? 8 : 5;
    const int bandY = h > 864 ? 10 : h >= 768 ? 8 : 6;
    static const int inner[3] = {3, 4, 6};
    for (int o = 0; SlideGoesOn(s.Side, o) && !DrawBacksFlag;) {
        SnapshotTable();
        const int x = s.X + o;
        const int y = s.Side == 2 ? s.Y - o : s.Y + o;
        const Rect r{x, y, x + size[b][0], y + size[b][1]};
        DrawCardOutline(c, r, CardCorner());
        DrawCardBackInside(c, r, bandX, bandY, inner[b]);
        ShowSnapshot();
        Plat().Sleep(60);
        o += s.Side == 2 ? -16 : 16;
    }
}

} // namespace

int CardBackFrames(int seat)
{
    Slide s;
    if (!SlideFor(seat, s)) return 0;
    int n = 0;
    for (int o = 0; SlideGoesOn(s.Side, o); o += s.Side == 2 ? -16 : 16) ++n;
    return n;
}

void SnapshotTable()
{
    Canvas& two = Plat().BackBuffer2();
    two.SetBrushColor(0xFFFFFF);
    const Rect all{0, 0, Plat().ScreenWidth(), Plat().ScreenHeight()};
    two.CopyRect(all, Plat().BackBuffer(), all);
}

void ShowSnapshot()
{
    const Rect all{0, 0, Plat().ScreenWidth(), Plat().ScreenHeight()};
    Plat().WindowCanvas().CopyRect(all, Plat().BackBuffer2(), all);
}

void DrawFaceDownHand()
{
    DrawStaticBacks();
    // A slide nobody sees is not played, pauses and all.
    if (Prefs.AnimationF && !DrawBacksFlag && CurSeat != 3 && Plat().BackBuffer2().Shows()) AnimateBack();
}

} // namespace kestrix
