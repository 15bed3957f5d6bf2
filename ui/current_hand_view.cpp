#include "ui/current_hand_view.h"

#include <string>
#include <vector>

#include "core/cursor_scope.h"
#include "core/deal_flags.h"
#include "platform/platform.h"
#include "core/play_state.h"
#include "ui/card_glyphs.h"
#include "ui/play_face.h"
#include "ui/play_drawing.h"
#include "ui/play_prompts.h"
#include "ui/table_layout.h"

namespace kestrix {

namespace {

int B() { return static_cast<int>(LayoutBand()); }

// The card of the view being drawn: TableCards row CurSeat (North-South
// view) or Hands[CurSeat] (East-West view).
TCardRec* NSCard()
{
    if ((CurSeat != 1 && CurSeat != 2) || !IsSuit(CurSuit) || CurCardIdx < 1 || CurCardIdx > 13) return nullptr;
    return &TableCards[CurSeat][CurSuit][CurCardIdx];
}

TCardRec* EWCard()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit) || CurCardIdx < 1 || CurCardIdx > 13) return nullptr;
    return &Hands[CurSeat][CurSuit][CurCardIdx];
}

// Glyph cells from the card's top-left corner, by layout and rank (two ..
// ace), for the North-South view.
const char* const kCurIndex[3][13] = {
    {"3,4 3,18 46,71 46,57", "3,4 3,18 46,71 46,57", "3,4 2,18 47,71 47,57", "3,4 3,18 47,71 47,57",
     "2,4 2,18 47,71 47,57", "2,4 2,18 47,71 47,57", "2,4 2,18 47,71 47,57", "2,4 2,18 47,71 47,57",
     "0,4 3,18 45,71 47,57", "3,4 1,18 48,71 48,57", "0,4 1,18 46,69 48,55", "1,4 1,18 44,71 48,57",
     "1,4 3,18 44,73 46,57"},
    {"3,4 3,26 74,119 74,97", "3,4 3,26 74,119 74,97", "3,4 2,26 75,119 75,97", "3,4 3,26 75,119 75,97",
     "2,4 2,26 75,119 75,97", "2,4 2,26 75,119 75,97", "2,4 2,26 75,119 75,97", "2,4 2,26 75,119 75,97",
     "0,4 3,26 73,119 75,97", "3,4 1,26 76,119 76,97", "0,4 1,26 74,117 76,95", "1,4 1,26 72,119 76,97",
     "1,4 3,26 72,121 74,97"},
    {"3,4 3,32 146,246 146,218", "3,4 3,32 146,246 146,218", "3,4 2,32 145,246 145,218",
     "3,4 3,32 147,246 147,218", "2,4 2,32 147,246 147,218", "2,4 2,32 147,246 147,218",
     "2,4 2,32 147,246 147,218", "2,4 2,32 147,246 147,218", "0,4 3,32 141,246 143,218",
     "3,4 1,32 148,246 148,218", "0,4 1,32 142,244 144,216", "1,4 1,32 140,246 144,218",
     "1,4 3,32 140,248 142,218"},
};

const char* const kCurPips[3][13] = {
    {"u23,10 i23,65", "u23,10 u23,38 i23,65", "u12,10 u35,10 i12,65 i35,65", "u12,10 u35,10 u24,38 i12,65 i35,65",
     "u12,10 u35,10 u12,38 u35,38 i12,65 i35,65", "u12,10 u35,10 u12,34 u35,34 u23,51 i12,65 i35,65",
     "u12,8 u35,8 u12,27 u35,27 i12,46 i35,46 i12,65 i35,65",
     "u12,6 u35,6 u12,28 u35,28 i12,47 i35,47 i22,60 i12,66 i35,66",
     "u13,7 u36,7 u24,18 u13,27 u36,29 i13,46 i36,46 i24,55 i13,66 i36,66", "", "", "", "u20,30"},
    {"u37,18 i37,89", "u37,18 u37,54 i37,89", "u16,18 u53,18 i16,89 i53,89", "u16,18 u53,18 u37,54 i16,89 i53,89",
     "u16,18 u55,18 u16,54 u55,54 i16,89 i55,89", "u16,18 u53,18 u16,50 u53,50 u37,67 i16,89 i53,89",
     "u16,12 u53,12 u16,35 u53,35 i16,62 i53,62 i16,89 i53,89",
     "u16,10 u53,10 u16,36 u53,36 i16,63 i53,63 i35,72 i16,90 i53,90",
     "u17,11 u54,11 u37,26 u17,35 u54,37 i17,62 i54,62 i37,79 i17,90 i54,90", "", "", "", "u30,30"},
    {"u73,19 i73,182", "u73,19 u73,96 i73,182", "u28,19 u101,19 i28,182 i101,182",
     "u28,19 u102,19 u64,96 i28,182 i102,182", "u28,19 u95,19 u28,96 u95,96 i28,182 i95,182",
     "u28,19 u102,19 u63,69 u28,102 u102,102 i28,182 i102,182",
     "u29,17 u103,17 u29,73 u103,73 i29,126 i103,126 i29,182 i103,182",
     "u29,17 u103,17 u29,73 u103,73 i29,126 i103,126 u64,148 i29,182 i103,182",
     "u29,17 u101,17 u63,51 u29,73 u101,73 i29,126 i101,126 i63,148 i29,182 i101,182", "", "", "", "u60,80"},
};

const FaceSizes kCurSizes[3] = {{12, 16, 24}, {16, 28, 48}, {24, 48, 72}};

// The card's size in the view.
Rect CurrentCardBase()
{
    static const Rect base[3] = {{0, 0, 58, 94}, {0, 0, 90, 145}, {0, 0, 166, 284}};
    return base[B()];
}

void PlaceCurrentCard(TCardRec& card, int rowOffset)
{
    const Rect base = CurrentCardBase();
    SetCardRect(card, base.Left, base.Top, base.Right, base.Bottom);
    const int n = CardDrawCount;
    const int b = B();
    GlyphX = b == 0 ? 20 * (n - 1) : b == 1 ? 30 * n : 40 * n;
    GlyphY = rowOffset + 100;
    MoveCardRect(card, GlyphX + 50, rowOffset + 125);
    CardDrawCount = n + 1;
}

// The picture of the card in its black frame. The painters place it from
// the card's corner; every position of a row is alike.
void DrawCurrentPicture(const TCardRec& card, bool ewView)
{
    const std::string name = PictureResName(card);
    int w = 0, h = 0;
    if (!PictureSize(name, w, h)) return;
    const bool ace = name == "AS";
    const int b = B();
    Rect frame;
    int inset = 1;
    if (b == 0) {
        const int x = ace ? 13 : 12, y = 12;
        inset = ace ? 2 : 1;
        frame = Rect{card.Left + x, card.Top + y, card.Left + x + w + 2 * inset, card.Top + y + h + 2 * inset};
    } else {
        struct P {
            int X, Y, Dw, Dh;
        };
        // Top-left of the picture from the card's corner and its growth.
        static const P court[2][2] = {{{18, 15, 22, 43}, {18, 16, 22, 43}}, {{26, 25, 78, 162}, {28, 25, 78, 162}}};
        static const P spade[2][2] = {{{23, 27, 20, 35}, {21, 21, 20, 35}}, {{31, 37, 76, 154}, {33, 32, 76, 154}}};
        const P& p = (ace ? spade : court)[b - 1][ewView ? 1 : 0];
        inset = ace ? 4 : 2;
        const Rect pic{card.Left + p.X, card.Top + p.Y, card.Left + p.X + w + p.Dw, card.Top + p.Y + h + p.Dh};
        frame = Rect{pic.Left - inset, pic.Top - inset, pic.Right + inset, pic.Bottom + inset};
    }
    int dx = 0, dy = 0;
    if (name == "JD") dx = -1;
    else if (name == "JC") dx = -1, dy = ewView ? -1 : -2;
    frame.Left += dx, frame.Right += dx, frame.Top += dy, frame.Bottom += dy;
    DrawFramedPicture(Plat().WindowCanvas(), name, frame, inset, b != 0);
}

void DrawCurrentCard(TCardRec& card, int& rowOffset, bool ewView)
{
    PlaceCurrentCard(card, rowOffset);
    Canvas& c = Plat().WindowCanvas();
    DrawCardOutline(c, CardRect(card), CardCorner());
    GlyphY -= 7;
    if (card.Rank < 1 || card.Rank > 13) return;
    const int b = B();
    GlyphSpots index = ParseSpots(kCurIndex[b][card.Rank - 1]);
    GlyphSpots pips = ParseSpots(kCurPips[b][card.Rank - 1]);
    if (ewView) {
        // Where the East-West view's faces differ from the North-South one.
        if (card.Rank == 3) index[1].X = 3;   // the four
        if (card.Rank == 10) index[1].X = 2;  // the jack
        if (card.Rank == 13) {
            static const GlyphSpot turned[3] = {{false, 48, 57}, {false, 76, 97}, {false, 144, 218}};
            index[3] = turned[b];
            if (b < 2) pips = {GlyphSpot{true, 30, 35}};
        }
        if (card.Rank == 8 && b == 1)
            for (GlyphSpot& p : pips)
                if (p.X == 35 && p.Y == 72) p.Y = 68;
    }
    // The glyph origin sits 50 left and 32 above the card's corner.
    DrawFaceGlyphs(c, card, GlyphX + 50, GlyphY + 32, index, pips, kCurSizes[b]);
    if (HasPicture(card)) {
        if (ewView) DrawCurrentEWPicture(rowOffset, card);
        else DrawCurrentNSPicture(rowOffset, card);
    }
}

Rect CurrentPanel()
{
    static const Rect panel[3] = {{10, 5, 370, 242}, {10, 2, 570, 442}, {10, 2, 760, 702}};
    return panel[B()];
}

void ShowCurrentView(int& rowOffset, bool ewView)
{
    CursorScope keep(CurSeat);
    Canvas& c = Plat().WindowCanvas();
    HandsShown = true;
    c.SetBrushPattern("");
    c.SetBrushClear(false);
    c.SetBrushColor(0x00FFFF);
    c.FillRect(CurrentPanel());
    DrawHandViewSeatLabels(ewView ? 2 : 1);
    int offset = -100;
    static const int step[3] = {100, 200, 300};
    const i32 rows[2] = {ewView ? kEast : 1, ewView ? kWest : 2};
    for (i32 row : rows) {
        CurSeat = row;
        for (i32 s = 1; s <= 4; ++s)
            for (i32 k = 1; k <= 13; ++k) {
                CurSuit = s;
                CurCardIdx = k;
                const TCardRec* card = ewView ? EWCard() : NSCard();
                if (!card || card->Rank == 0) continue;
                rowOffset = offset;
                if (ewView) DrawCurrentEWCard(rowOffset);
                else DrawCurrentNSCard(rowOffset);
            }
        CardDrawCount = 1;
        offset += step[B()];
    }
    DrawContinuePrompt(false);
}

} // namespace

void PlaceCurrentNSCard(int rowOffset)
{
    if (TCardRec* card = NSCard()) PlaceCurrentCard(*card, rowOffset);
}

void PlaceCurrentEWCard(int rowOffset, int& x, int& y)
{
    if (TCardRec* card = EWCard()) PlaceCurrentCard(*card, rowOffset);
    x = GlyphX;
    y = GlyphY;
}

void DrawCurrentNSCard(int& rowOffset)
{
    if (TCardRec* card = NSCard()) DrawCurrentCard(*card, rowOffset, false);
}

void DrawCurrentEWCard(int& rowOffset)
{
    if (TCardRec* card = EWCard()) DrawCurrentCard(*card, rowOffset, true);
}

void DrawCurrentNSPicture(int& /*rowOffset*/, TCardRec& card) { DrawCurrentPicture(card, false); }

void DrawCurrentEWPicture(int& /*rowOffset*/, TCardRec& card) { DrawCurrentPicture(card, true); }

void ShowCurrentNSHand(int& rowOffset) { ShowCurrentView(rowOffset, false); }

void ShowCurrentEWHand(int& rowOffset) { ShowCurrentView(rowOffset, true); }

} // namespace kestrix
