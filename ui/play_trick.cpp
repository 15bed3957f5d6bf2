#include "ui/play_trick.h"

#include "ui/card_glyphs.h"
#include "ui/prompts.h"
#include "ui/play_markers.h"
#include "platform/platform.h"
#include "ui/play_drawing.h"
#include "ui/play_face.h"
#include "ui/table_layout.h"

namespace kestrix {

namespace {

int B() { return static_cast<int>(LayoutBand()); }

TCardRec* TrickCard()
{
    if (TrickPos < 1 || TrickPos > 4) return nullptr;
    return &CurrentTrick[TrickPos];
}

// Index cells of the trick card in the small layout, from the face point:
// upright rank, upright suit sign, turned rank, turned suit sign; then the
// x shift of the large layout.
struct TrickIndex {
    const char* Cells;
    int LargeShift;
};
const TrickIndex kTrickIndex[13] = {
    {"3,0 3,13 46,67 46,52", 58}, {"2,0 2,13 48,67 47,52", 57}, {"3,0 2,13 47,67 47,52", 56},
    {"2,0 2,12 47,67 47,52", 56}, {"2,0 2,11 47,67 47,52", 56}, {"2,0 2,13 47,67 47,52", 56},
    {"2,0 2,14 47,67 47,52", 56}, {"2,0 2,13 47,67 47,52", 56}, {"0,0 3,13 45,67 46,52", 54},
    {"3,0 1,13 47,67 48,52", 56}, {"0,0 2,13 46,67 47,52", 54}, {"1,0 2,15 45,67 48,52", 54},
    {"1,0 2,13 45,67 47,50", 54},
};

#define S4 "u 12,7; u 35,7; i 12,58; i 35,58; "
#define S6 S4 "u 12,29; u 35,29; "
#define S8 "u 12,7; u 35,7; u 12,25; u 35,25; i 12,41; i 35,41; i 12,59; i 35,59; "
#define M4 "u 16,15; u 53,15; i 16,78; i 53,78; "
#define M6 M4 "u 16,45; u 53,45; "
#define M8 "u 16,7; u 51,7; u 16,33; u 51,33; i 16,57; i 51,57; i 16,83; i 51,83; "
#define L4 "u 21,15; u 75,15; i 21,113; i 75,113; "
#define L6 L4 "u 21,64; u 75,64; "
#define L8 "u 21,10; u 75,10; u 21,50; u 75,50; i 21,87; i 75,87; i 21,128; i 75,128; "
const char* const kTrickPips[3][13] = {
    {"u 23,6; i 23,59", "u 23,6; u 23,33; i 23,59", S4, S4 "u 23,33", S6, S6 "i 24,44", S8, S8 "i 23,50",
     S8 "u 23,17; i 23,50", "", "", "", "u 20,25"},
    {"u 37,14; i 37,83", "u 37,14; u 37,49; i 37,83", M4, M4 "u 36,45", M6, M6 "i 35,60", M8, M8 "i 34,74",
     M8 "u 34,23; i 34,74", "", "", "", "u 26,29"},
    {"u 49,15; i 49,113", "u 49,15; u 49,64; i 49,113", L4, L4 "u 48,64", L6, L6 "u 48,41", L8, L8 "u 48,25",
     "u 21,10; u 74,10; u 21,50; u 74,50; i 21,87; i 74,87; i 21,128; i 74,128; u 48,25; i 48,112", "", "", "",
     "u 43,44"},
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

const FaceSizes kTrickSizes[3] = {{12, 16, 24}, {16, 28, 48}, {24, 36, 60}};

GlyphSpots TrickIndexFor(const TCardRec& card, int b)
{
    const TrickIndex& t = kTrickIndex[card.Rank - 1];
    GlyphSpots idx = ParseSpots(t.Cells);
    if (idx.size() < 4) return idx;
    // Suit corrections of the small layout's table.
    const bool spade = card.Suit == 1, diamond = card.Suit == 4;
    switch (card.Rank) {
    case 13:
        if (diamond) idx[1].X = 3;
        if (spade || diamond) idx[3].X = 48;
        break;
    case 9:
        if (diamond) idx[3].X = 48;
        break;
    case 10:
        if (diamond) idx[1].X = 3;
        if (spade) idx[3].X = 49;
        break;
    case 11:
        if (spade || diamond) idx[3].X = 49, idx[3].Y = 53;
        break;
    case 12:
        if (spade) idx[3].X = 50;
        break;
    default: break;
    }
    if (b == 1) {
        idx[1].Y += 4;
        idx[2].X += 28, idx[2].Y += 48;
        idx[3].X += 28, idx[3].Y += 44;
    } else if (b == 2) {
        idx[1].Y += 12;
        idx[2].X += t.LargeShift, idx[2].Y += 85;
        idx[3].X += t.LargeShift, idx[3].Y += 73;
    }
    return idx;
}

GlyphSpots TrickPipsFor(const TCardRec& card, int b)
{
    GlyphSpots pips = ParseSpots(kTrickPips[b][card.Rank - 1]);
    if (card.Rank == 13 && card.Suit == 4 && !pips.empty()) {
        static const int diamond[3][2] = {{23, 25}, {33, 33}, {43, 44}};
        pips[0].X = diamond[b][0], pips[0].Y = diamond[b][1];
    }
    return pips;
}

} // namespace

Rect TrickAreaRect()
{
    // In the large layout the turned index of East's card, in the data
    // folder's card font, reaches a few pixels past the card and the area:
    // the area goes to 719 so that the wipe between tricks takes it too
    // (the dummy on the right starts at 720).
    static const Rect area[3] = {{250, 224, 380, 378}, {390, 295, 580, 501}, {465, 445, 719, 701}};
    return area[B()];
}

void EraseTrickArea() { EraseRectWithWallpaper(TrickAreaRect()); }

void PlacePlayedCard(int& x, int& y)
{
    TCardRec* card = TrickCard();
    if (!card) return;
    const int b = B();
    static const int size[3][2] = {{58, 94}, {90, 145}, {122, 190}};
    SetCardRect(*card, 0, 0, size[b][0], size[b][1]);
    // Places: North, East, South, West, and North at the bottom when the
    // table is turned; each Left, Top, GlyphX, GlyphY by layout.
    static const int place[5][3][4] = {
        {{286, 233, -94, 148}, {436, 307, 56, 220}, {536, 447, 155, 358}},
        {{318, 260, -62, 174}, {468, 330, 89, 244}, {588, 467, 207, 377}},
        {{286, 283, -94, 197}, {426, 355, 46, 270}, {506, 505, 127, 416}},
        {{255, 258, -125, 172}, {396, 328, 15, 242}, {468, 472, 87, 384}},
        {{286, 283, -94, 197}, {432, 355, 52, 269}, {516, 505, 137, 416}},
    };
    if (CurSeat < 1 || CurSeat > 4) return;
    int row = CurSeat - 1;
    if (Auction.DeclarerSeat == 1) {
        static const int turned[4] = {4, 3, 0, 1};  // N bottom, E left, S top, W right
        row = turned[CurSeat - 1];
    }
    const int* p = place[row][b];
    MoveCardRect(*card, p[0], p[1]);
    x = p[2], y = p[3];
    Canvas& c = Plat().BackBuffer();
    c.SetBrushPattern("");
    c.SetBrushClear(false);
    c.SetBrushColor(0xFFFFFF);
    static const int painted[3][3] = {{58, 94, 14}, {90, 145, 14}, {124, 193, 18}};
    const Rect white{card->Left, card->Top, card->Left + painted[b][0], card->Top + painted[b][1]};
    c.RoundRect(white, painted[b][2], painted[b][2]);
}

void DrawPlayedCard()
{
    if (CompCdPending) {
        EraseHandAreaOfSeat();
        DrawBacksFlag = false;
        DrawFaceDownHand();
        CompCdPending = false;
    }
    TCardRec* card = TrickCard();
    if (!card) return;
    PlacePlayedCard(GlyphX, GlyphY);
    if (card->Rank < 1 || card->Rank > 13) return;
    const int b = B();
    Canvas& c = Plat().BackBuffer();
    if (!c.Shows()) return;  // the face and its picture would only be drawn
    DrawFaceGlyphs(c, *card, GlyphX + 380, GlyphY + 90, TrickIndexFor(*card, b), TrickPipsFor(*card, b),
                   kTrickSizes[b]);
    if (HasPicture(*card)) DrawPlayedPicture();
    c.SetBrushColor(0xFFFFFF);
}

namespace {

Rect PlayedPictureFrame(const std::string& name, int w, int h, bool& ace)
{
    ace = name == "AS";
    Rect r{0, 0, w + (ace ? 4 : 2), h + (ace ? 4 : 2)};
    int dx = GlyphX + 391, dy = GlyphY + 100;
    struct Nudge {
        const char* Name;
        int X, Y;
    };
    static const Nudge nudges[] = {{"JC", -1, -3}, {"QS", -1, -3}, {"JH", 0, -2}, {"QH", 0, -2}, {"JS", 0, -2},
                                   {"KD", 0, -2},  {"JD", 0, -2},  {"QC", 0, -2}, {"AS", 1, -2}, {"KH", 1, -2},
                                   {"QD", 0, -3},  {"KC", 0, -1},  {"KS", -1, -2}};
    for (const Nudge& n : nudges)
        if (name == n.Name) dx += n.X, dy += n.Y;
    const int b = B();
    if (b == 1) dx += 6, dy += 5;
    else if (b == 2) dx += 15 + (ace ? 1 : 0), dy += 10 + (ace ? 4 : 0);
    r.Left += dx, r.Right += dx, r.Top += dy, r.Bottom += dy;
    return r;
}

} // namespace

void DrawPlayedPicture()
{
    if (B() != 0) {
        DrawPlayedPictureScaled();
        return;
    }
    TCardRec* card = TrickCard();
    if (!card) return;
    const std::string name = PictureResName(*card);
    int w = 0, h = 0;
    if (!PictureSize(name, w, h)) return;
    bool ace = false;
    const Rect r = PlayedPictureFrame(name, w, h, ace);
    DrawFramedPicture(Plat().BackBuffer(), name, r, ace ? 2 : 1, false);
}

void DrawPlayedPictureScaled()
{
    TCardRec* card = TrickCard();
    if (!card) return;
    const std::string name = PictureResName(*card);
    int w = 0, h = 0;
    if (!PictureSize(name, w, h)) return;
    bool ace = false;
    Rect r = PlayedPictureFrame(name, w, h, ace);
    const bool medium = B() == 1;
    r.Right += medium ? 22 : 40;
    r.Bottom += medium ? 42 : 84;
    Rect frame = ace ? Rect{r.Left - 2, r.Top - 2, r.Right - 2, r.Bottom - 2} : Rect{r.Left - 2, r.Top - 2, r.Right, r.Bottom};
    DrawFramedPicture(Plat().BackBuffer(), name, frame, ace ? 4 : 2, true);
}

} // namespace kestrix
