#include "ui/play_penalty.h"

#include "ui/card_glyphs.h"
#include "core/play_state.h"
#include "platform/platform.h"
#include "ui/play_drawing.h"
#include "ui/play_face.h"
#include "ui/table_layout.h"

namespace kestrix {

namespace {

int B() { return static_cast<int>(LayoutBand()); }

// Index cells from the outline's top-left corner, by layout and rank (two
// .. ace).
#define S59 "2,3 2,15 47,70 47,56"
#define M59 "2,2 2,18 75,117 75,99"
#define L59 "0,2 0,22 99,154 99,132"
const char* const kPenaltyIndex[3][13] = {
    {"3,3 3,15 46,70 46,56", "2,3 2,15 48,70 47,56", "3,3 3,15 47,70 47,56", S59, S59, S59, S59, S59,
     "0,1 2,15 45,70 47,56", S59, "0,2 2,15 46,66 48,53", "1,3 1,15 45,70 48,56", "1,3 2,15 45,70 47,58"},
    {"3,2 3,18 74,117 74,99", "2,2 2,18 76,117 75,99", "3,2 3,18 75,117 75,99", M59, M59, M59, M59, M59,
     "0,0 2,18 73,117 75,99", M59, "0,1 2,18 74,113 76,96", "1,2 1,18 73,117 76,99", "1,2 2,18 73,117 75,101"},
    {"1,2 1,22 98,154 98,132", "0,2 0,22 100,154 99,132", "1,2 1,22 99,154 99,132", L59, L59, L59, L59, L59,
     "-2,0 0,22 97,154 99,132", L59, "-2,1 0,22 98,150 100,129", "-1,2 -1,22 97,154 100,132",
     "-1,2 0,22 97,154 99,134"},
};
#undef S59
#undef M59
#undef L59

#define S4 "u35,10 u12,10 i35,62 i12,62 "
#define S6 "u12,10 u35,10 i35,61 i12,61 u35,32 u12,32 "
#define S8 "u12,10 u35,10 u12,28 u35,28 i12,44 i35,44 i12,62 i35,62 "
#define M4 "u53,17 u16,17 i53,81 i16,81 "
#define M6 "u16,17 u53,17 i53,80 i16,80 u53,47 u16,47 "
#define M8 "u16,9 u51,9 u16,35 u51,35 i16,59 i51,59 i16,85 i51,85 "
#define L4 "u68,23 u19,23 i68,97 i19,97 "
#define L6 "u19,23 u68,23 i68,96 i19,96 u68,57 u19,57 "
#define L8 "u19,9 u64,9 u19,41 u64,41 i19,71 i64,71 i19,103 i64,103 "
const char* const kPenaltyPips[3][13] = {
    {"u23,9 i23,62", "u23,9 u23,36 i23,62", S4, S4 "u23,36", S6, S6 "u23,47", S8, S8 "i23,53", S8 "u23,20 i23,53",
     "", "", "", "u20,28"},
    {"u37,16 i37,85", "u37,16 u37,51 i37,85", M4, M4 "u36,47", M6, M6 "u36,58", M8, M8 "i34,76", M8 "u34,25 i34,76",
     "", "", "", "u30,35"},
    {"u48,22 i48,103", "u48,22 u48,63 i48,103", L4, L4 "u47,55", L6, L6 "u47,66", L8, L8 "i43,94",
     L8 "u43,29 i43,94", "", "", "", "u37,37"},
};
#undef S4
#undef S6
#undef S8
#undef M4
#undef M6
#undef M8
#undef L4
#undef L6
#undef L8

const FaceSizes kPenaltySizes[3] = {{12, 16, 24}, {16, 28, 48}, {24, 36, 60}};

// The picture's corner (P, or P1 for the ace of spades) from the outline.
void PenaltyPicturePoint(const std::string& name, int& x, int& y)
{
    static const int p[3][2] = {{10, 11}, {16, 16}, {23, 19}};
    static const int p1[3][2] = {{12, 11}, {17, 15}, {24, 18}};
    const int b = B();
    const bool ace = name == "AS";
    x = ace ? p1[b][0] : p[b][0];
    y = ace ? p1[b][1] : p[b][1];
    if (name == "QH" || name == "QC") x += 1;
    else if (name == "KC") x += 1, y += 1;
    const Rect o = PenaltyCardOutline();
    x += o.Left, y += o.Top;
}

} // namespace

Rect PenaltyCardOutline()
{
    static const Rect r[3] = {{100, 2, 158, 94}, {140, 3, 230, 145}, {933, 746, 1055, 936}};
    return r[B()];
}

void DrawPenaltyCard()
{
    const int b = B();
    static const int size[3][2] = {{58, 94}, {90, 145}, {122, 190}};
    static const int glyph[3][2] = {{-280, -85}, {-240, -85}, {551, 658}};
    GlyphX = glyph[b][0], GlyphY = glyph[b][1];
    SetCardRect(PenaltyCard, 0, 0, size[b][0], size[b][1]);
    Canvas& c = Plat().BackBuffer();
    const Rect o = PenaltyCardOutline();
    DrawCardOutline(c, o, b == 2 ? 18 : 14);
    if (PenaltyCard.Rank < 1 || PenaltyCard.Rank > 13) return;
    DrawFaceGlyphs(c, PenaltyCard, o.Left, o.Top, ParseSpots(kPenaltyIndex[b][PenaltyCard.Rank - 1]),
                   ParseSpots(kPenaltyPips[b][PenaltyCard.Rank - 1]), kPenaltySizes[b]);
    if (HasPicture(PenaltyCard)) DrawPenaltyPicture();
}

void DrawPenaltyPicture()
{
    if (B() != 0) {
        DrawPenaltyPictureScaled();
        return;
    }
    const std::string name = PictureResName(PenaltyCard);
    int w = 0, h = 0;
    if (!PictureSize(name, w, h)) return;
    int x = 0, y = 0;
    PenaltyPicturePoint(name, x, y);
    const int m = name == "AS" ? 2 : 1;
    DrawFramedPicture(Plat().BackBuffer(), name, Rect{x, y, x + w + 2 * m, y + h + 2 * m}, m, false);
}

void DrawPenaltyPictureScaled()
{
    const std::string name = PictureResName(PenaltyCard);
    int w = 0, h = 0;
    if (!PictureSize(name, w, h)) return;
    int x = 0, y = 0;
    PenaltyPicturePoint(name, x, y);
    const bool medium = B() == 1;
    const int gw = medium ? 26 : 44, gh = medium ? 46 : 88;
    // The black frame, then the white picture rectangle inside it.
    const Rect frame = name == "AS" ? Rect{x, y, x + w + gw, y + h + gh} : Rect{x - 2, y - 2, x - 2 + w + gw, y - 2 + h + gh};
    Canvas& c = Plat().BackBuffer();
    c.SetBrushPattern("");
    c.SetBrushColor(0);
    c.FillRect(frame);
    const int in = name == "AS" ? 4 : 2;
    const Rect pic{frame.Left + in, frame.Top + in, frame.Right - in, frame.Bottom - in};
    c.SetBrushColor(0xFFFFFF);
    c.FillRect(pic);
    c.DrawPicture(name + ".svg", pic);
}

void DrawPenaltyPileCard() { DrawPenaltyCard(); }

} // namespace kestrix
