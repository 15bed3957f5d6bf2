#include "ui/last_trick_view.h"

#include <algorithm>

#include "core/seats.h"

#include "ui/card_glyphs.h"
#include "core/deal_flags.h"
#include "platform/platform.h"
#include "ui/play_face.h"
#include "ui/play_prompts.h"
#include "ui/table_layout.h"
#include "ui/user_call_state.h"

namespace kestrix {

namespace {

int B() { return static_cast<int>(LayoutBand()); }

TCardRec* Card()
{
    if (TrickPos < 1 || TrickPos > 4) return nullptr;
    return &LastTrick[TrickPos];
}

// Index cells from the card's corner by layout and rank (two .. ace).
#define S39 "2,4 2,17 45,71 45,58"
#define M39 "2,4 2,21 73,119 73,102"
#define L39 "7,1 7,22 104,153 104,132"
const char* const kLastIndex[3][13] = {
    {S39, S39, S39, S39, S39, S39, S39, S39, "-1,4 2,17 43,71 44,58", "2,4 0,17 45,71 46,58",
     "-1,4 1,17 44,71 46,58", "0,4 1,17 43,71 46,58", "1,4 2,17 43,71 46,58"},
    {"2,4 2,23 73,119 73,100", M39, M39, M39, M39, M39, M39, M39, "-1,4 2,21 71,119 72,102",
     "2,4 0,21 73,119 74,102", "-1,4 1,21 72,119 74,102", "0,4 1,21 71,119 74,102", "1,4 2,21 71,119 74,102"},
    {"7,1 7,24 104,153 104,130", L39, L39, L39, L39, L39, L39, L39, "4,1 7,22 100,153 101,132",
     "7,1 5,22 104,153 105,132", "4,1 6,22 101,151 103,130", "5,1 6,22 102,153 105,132",
     "6,1 7,22 102,153 105,132"},
};
#undef S39
#undef M39
#undef L39

#define S4 "u32,11 u9,11 i32,62 i9,62 "
#define S8 "u11,13 u34,13 u11,28 u34,28 i11,44 i34,44 i11,58 i34,58 "
#define M4 "u50,19 u13,19 i50,82 i13,82 "
#define M8 "u17,16 u50,16 u17,40 u50,40 i17,66 i50,66 i17,92 i50,92 "
#define L4 "u72,22 u23,22 i72,95 i23,95 "
#define L8 "u31,12 u72,12 u31,41 u72,41 i31,75 i72,75 i31,107 i72,107 "
const char* const kLastPips[3][13] = {
    {"u20,10 i20,63", "u20,10 u20,37 i20,63", S4, S4 "u20,37", S4 "u32,33 u9,33", S4 "u32,33 u9,33 i20,53", S8,
     S8 "i22,49", S8 "i22,49 u22,24", "", "", "", "u20,29"},
    {"u34,18 i34,87", "u34,18 u34,53 i34,87", M4, M4 "u33,49", M4 "u50,49 u13,49", M4 "u50,49 u13,49 i33,65", M8,
     M8 "i33,83", M8 "i33,83 u33,32", "", "", "", "u30,37"},
    {"u52,21 i52,102", "u52,21 u52,62 i52,102", L4, L4 "u51,54", L4 "u72,56 u23,56", L4 "u72,56 u23,56 i51,70",
     L8, L8 "i51,98", "u30,12 u71,12 u30,41 u71,41 i30,75 i71,75 i30,107 i71,107 i50,98 u50,33", "", "", "",
     "u44,36"},
};
#undef S4
#undef S8
#undef M4
#undef M8
#undef L4
#undef L8

const FaceSizes kLastSizes[3] = {{12, 16, 24}, {16, 28, 48}, {24, 36, 60}};

// The face's corner point from the glyph origin of a place.
void FacePoint(int& x, int& y)
{
    const int b = B();
    x = GlyphX + (b == 2 ? 378 : 383);
    y = GlyphY + (b == 2 ? 84 : 81);
}

Rect BaseRect()
{
    static const Rect base[3] = {{14, 2, 72, 96}, {28, 4, 118, 149}, {28, 4, 150, 194}};
    return base[B()];
}

} // namespace

Rect LastTrickPanel()
{
    static const Rect panel[3] = {{70, 100, 320, 250}, {100, 200, 490, 440}, {150, 320, 640, 640}};
    return panel[B()];
}

void PlaceLastTrickCard(int& x, int& y)
{
    TCardRec* card = Card();
    if (!card) return;
    const int b = B();
    const int k = TrickPos - 1;
    static const int dx0[3] = {85, 100, 185}, step[3] = {44, 80, 80}, dy[3] = {118, 238, 368};
    MoveCardRect(*card, dx0[b] + step[b] * k, dy[b]);
    static const int gx[3][4] = {{-295, -251, -206, -161}, {-255, -175, -95, -15}, {-165, -87, -5, 72}};
    static const int gy[3] = {41, 161, 288};
    x = gx[b][k];
    y = gy[b];
}

void DrawLastTrickCard()
{
    TCardRec* card = Card();
    if (!card) return;
    Canvas& c = Plat().WindowCanvas();
    const Rect base = BaseRect();
    SetCardRect(*card, base.Left, base.Top, base.Right, base.Bottom);
    PlaceLastTrickCard(GlyphX, GlyphY);
    DrawCardOutline(c, CardRect(*card), CardCorner());
    const int b = B();
    if (!card->DrawnF) {
        if (b == 0) DrawLastTrickBack();
        return;
    }
    if (b == 0) GlyphY -= 2, GlyphX += 11;
    if (card->Rank < 1 || card->Rank > 13) return;
    int x = 0, y = 0;
    FacePoint(x, y);
    DrawFaceGlyphs(c, *card, x, y, ParseSpots(kLastIndex[b][card->Rank - 1]), ParseSpots(kLastPips[b][card->Rank - 1]),
                   kLastSizes[b]);
    if (HasPicture(*card)) DrawLastTrickPicture();
}

void DrawLastTrickBack()
{
    if (TrickPos < 1 || TrickPos > 4) return;
    Rect r{14, 2, 72, 96};
    const int dx = 41 + 44 * TrickPos;
    r.Left += dx, r.Right += dx, r.Top += 118, r.Bottom += 118;
    Canvas& c = Plat().WindowCanvas();
    DrawCardOutline(c, r, 14);
    DrawCardBackInside(c, r, 5, 6, 3);
}

namespace {

// The picture's corner from the face point, nudged by card.
void LastPicturePoint(const std::string& name, int& x, int& y)
{
    static const int p[3][2] = {{11, 12}, {18, 17}, {28, 19}};
    FacePoint(x, y);
    x += p[B()][0], y += p[B()][1];
    if (name == "JS" || name == "KS" || name == "AS" || name[0] == 'Q') x -= 1;
    else if (name == "JH" || name == "JC" || name == "JD" || name == "KD") x -= 2;
    else if (name == "KC") x -= 1, y += 1;
}

} // namespace

void DrawLastTrickPicture()
{
    if (B() != 0) {
        DrawLastTrickPictureScaled();
        return;
    }
    TCardRec* card = Card();
    if (!card) return;
    const std::string name = PictureResName(*card);
    int w = 0, h = 0;
    if (!PictureSize(name, w, h)) return;
    int x = 0, y = 0;
    LastPicturePoint(name, x, y);
    const int m = name == "AS" ? 2 : 1;
    DrawFramedPicture(Plat().WindowCanvas(), name, Rect{x, y, x + w + 2 * m, y + h + 2 * m}, m, false);
}

void DrawLastTrickPictureScaled()
{
    TCardRec* card = Card();
    if (!card) return;
    const std::string name = PictureResName(*card);
    int w = 0, h = 0;
    if (!PictureSize(name, w, h)) return;
    int x = 0, y = 0;
    LastPicturePoint(name, x, y);
    const bool medium = B() == 1;
    const int gw = medium ? 22 : 40, gh = medium ? 42 : 84;
    // The picture rectangle at P inside a 2-pixel black frame; the ace of
    // spades' frame is 4 wide with the same outer edge.
    const Rect frame{x - 2, y - 2, x + w + gw + 2, y + h + gh + 2};
    DrawFramedPicture(Plat().WindowCanvas(), name, frame, 2, true);
}

namespace {

// The letter of the seat that played card k of the last trick, above its
// card on the panel (the cards lie in the order of play).
void DrawLastTrickSeatLetter(int k)
{
    const TCardRec& card = LastTrick[k];
    if (!IsSeat(card.Seat)) return;
    static const int size[3] = {9, 14, 18};
    Canvas& c = Plat().WindowCanvas();
    FontSpec f;
    f.Face = "Arial";
    f.Size = size[B()];
    f.Bold = true;
    f.Colour = 0xFF0000;  // blue
    c.SetFont(f);
    const std::string letter(1, static_cast<char>(SeatToLetter(card.Seat)));
    const Rect r = CardRect(card);
    const int y = std::max(LastTrickPanel().Top + 1, r.Top - c.TextHeight(letter) - 1);
    c.SetBrushClear(true);
    c.TextOut(r.Left + 3, y, letter);
    c.SetBrushClear(false);
}

} // namespace

void ShowLastTrick()
{
    IgnoreNextInput = true;
    Canvas& c = Plat().WindowCanvas();
    const Rect panel = LastTrickPanel();
    auto fillPanel = [&] {
        c.SetBrushPattern("");
        c.SetBrushColor(0x00FFFF);
        c.FillRect(panel);
    };
    fillPanel();
    const int b = B();
    for (int k = 1; k <= 4; ++k) {
        static const Rect base[3] = {{14, 2, 72, 96}, {14, 4, 104, 149}, {14, 4, 134, 194}};
        static const int dx0[3] = {85, 140, 170}, step[3] = {4, 16, 48}, dy[3] = {118, 240, 360};
        static const int inset[3] = {3, 5, 7};
        Rect r = base[b];
        const int dx = dx0[b] + step[b] * k;
        r.Left += dx, r.Right += dx, r.Top += dy[b], r.Bottom += dy[b];
        DrawCardOutline(c, r, CardCorner());
        c.SetBrushPattern("CDBACK.bmp");
        c.FillRect(Rect{r.Left + inset[b], r.Top + inset[b], r.Right - inset[b], r.Bottom - inset[b]});
        c.SetBrushPattern("");
        Plat().Sleep(300);
    }
    fillPanel();
    const i32 savedPos = TrickPos;
    if (b == 0) {
        for (int k = 1; k <= 4; ++k) {
            if (LastTrick[k].Rank == 0) continue;
            LastTrick[k].DrawnF = false;
            TrickPos = k;
            DrawLastTrickCard();
            Plat().Sleep(200);
        }
    }
    Plat().Sleep(400);
    fillPanel();
    for (int k = 1; k <= 4; ++k) {
        if (LastTrick[k].Rank == 0) continue;
        LastTrick[k].DrawnF = true;
        TrickPos = k;
        DrawLastTrickCard();
        DrawLastTrickSeatLetter(k);
        Plat().Sleep(50);
        if (k == 4) DrawContinuePrompt(true);
        LastTrick[k].DrawnF = false;
    }
    TrickPos = savedPos;
    InputErrCount = 2;
}

} // namespace kestrix
