#include "ui/play_hand.h"

#include "ui/card_glyphs.h"
#include "core/picked_card.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "platform/platform.h"
#include "ui/play_drawing.h"
#include "ui/play_face.h"
#include "ui/table_layout.h"

namespace kestrix {

i32 DummyColumnBase = 0;
i32 DummyColumnNo = 0;

namespace {

int B() { return static_cast<int>(LayoutBand()); }

const int kWidth[3] = {58, 90, 122};
const int kHeight[3] = {94, 145, 190};
const int kLift[3] = {4, 8, 12};

TCardRec* CurrentCard()
{
    if (CurSeat < 1 || CurSeat > 4 || CurSuit < 1 || CurSuit > 4 || CurCardIdx < 1 || CurCardIdx > 13) return nullptr;
    return &Hands[CurSeat][CurSuit][CurCardIdx];
}

// The card's rectangle at the origin, at its own size.
TCardRec* StartPlacing()
{
    TCardRec* card = CurrentCard();
    if (card) SetCardRect(*card, 0, 0, kWidth[B()], kHeight[B()]);
    return card;
}

// The first card of a later column is outlined before its face is painted.
void OutlineFirstCard(const TCardRec& card)
{
    Canvas& c = Plat().BackBuffer();
    c.SetPenColor(0);
    c.RoundRect(CardRect(card), 14, 14);
}

} // namespace

int PlayCardWidth() { return kWidth[B()]; }
int PlayCardHeight() { return kHeight[B()]; }

void PlaceTopDummyCard(i32 column, i32 /*columnBase*/, i32 pos)
{
    TCardRec* card = StartPlacing();
    if (!card || pos < 1 || pos > 13 || column < 1 || column > 4) return;
    static const int colLeft[3][4] = {{170, 250, 330, 410}, {240, 370, 500, 630}, {310, 480, 660, 840}};
    static const int step[3] = {20, 23, 41};
    static const int secondDx[3] = {20, 25, 35}, secondTop[3] = {40, 45, 30};
    static const int mediumGlyphY[2][6] = {{-187, -164, -141, -118, -95, -73}, {-188, -165, -142, -119, -96, -73}};
    const int b = B();
    int left = colLeft[b][column - 1], top = 0, gy = 0;
    if (pos <= 7) {
        top = 10 + step[b] * (pos - 1);
        gy = top - (b == 2 ? 234 : 232);
    } else {
        left += secondDx[b];
        top = secondTop[b] + step[b] * (pos - 8);
        if (b == 1 && column == 1 && pos >= 11) {
            static const int tops[3] = {113, 138, 161};
            top = tops[pos - 11];
        } else if (b == 1 && column == 3) {
            static const int tops[6] = {43, 66, 89, 113, 136, 159};
            top = tops[pos - 8];
        }
        if (b == 0) gy = top - 232;
        else if (b == 1) gy = mediumGlyphY[column == 1 ? 0 : 1][pos - 8];
        else gy = top - 233;
    }
    int gx = left - ((b == 2 && column >= 3) ? 48 : 50);
    if (IsPickedCard(*card)) left -= kLift[b], gx -= kLift[b];
    MoveCardRect(*card, left, top);
    GlyphX = gx, GlyphY = gy;
    if (column >= 2 && pos == 1) OutlineFirstCard(*card);
}

namespace {

// Glyph origin of the side layouts relative to the card corner, by side
// (0 left, 1 right), row group (row 1, row 2, rows 3 and 4) and layout.
const int kSideGlyph[2][3][3][2] = {
    {{{-50, -233}, {-49, -232}, {-49, -232}}, {{-50, -233}, {-50, -232}, {-49, -232}}, {{-50, -233}, {-49, -233}, {-49, -232}}},
    {{{-49, -233}, {-49, -232}, {-49, -232}}, {{-50, -233}, {-50, -232}, {-50, -232}}, {{-50, -233}, {-50, -233}, {-50, -232}}},
};

void PlaceSideDummyCard(bool right, i32 row, i32 pos)
{
    TCardRec* card = StartPlacing();
    if (!card || pos < 1 || pos > 13 || row < 1 || row > 4) return;
    static const int rowTop[3][4] = {{130, 160, 190, 220}, {200, 240, 280, 320}, {300, 350, 400, 450}};
    static const int step[3] = {15, 25, 30};
    static const int leftStart[3] = {5, 5, 10}, rightStart[3] = {575, 900, 1135};
    const int b = B();
    const int left = right ? rightStart[b] - step[b] * (pos - 1) : leftStart[b] + step[b] * (pos - 1);
    const int top = rowTop[b][row - 1];
    const int group = row == 1 ? 0 : row == 2 ? 1 : 2;
    MoveCardRect(*card, left, top);
    GlyphX = left + kSideGlyph[right ? 1 : 0][group][b][0];
    GlyphY = top + kSideGlyph[right ? 1 : 0][group][b][1];
    if (row >= 2 && pos == (right ? 13 : 1)) OutlineFirstCard(*card);
}

} // namespace

void PlaceLeftDummyCard(i32 row, i32, i32 pos) { PlaceSideDummyCard(false, row, pos); }
void PlaceRightDummyCard(i32 row, i32, i32 pos) { PlaceSideDummyCard(true, row, pos); }

void PlaceBottomHandCard()
{
    const i32 pos = CardDrawCount++;
    TCardRec* card = StartPlacing();
    if (!card || pos < 1 || pos > 13) return;
    static const int left0[3] = {170, 260, 305}, step[3] = {20, 30, 40}, top0[3] = {400, 540, 740};
    const int b = B();
    const int left = left0[b] + step[b] * (pos - 1);
    int top = top0[b];
    int gy = top - (b == 2 ? 235 : 232);
    if (IsPickedCard(*card)) top -= kLift[b], gy -= kLift[b];
    MoveCardRect(*card, left, top);
    GlyphX = left - 50, GlyphY = gy;
}

void PlaceDummyCard(i32 pos)
{
    if (DummyColumnNo < 1 || DummyColumnNo > 4) return;
    switch (DummyLetter) {
    case 'N':
    case 'S': PlaceTopDummyCard(DummyColumnNo, DummyColumnBase, pos); break;
    case 'W': PlaceLeftDummyCard(DummyColumnNo, DummyColumnBase, pos); break;
    case 'E': PlaceRightDummyCard(DummyColumnNo, DummyColumnBase, pos); break;
    default: break;
    }
}

namespace {

// Index cells of the hand faces by layout and rank (two .. ace), as
// offsets from the glyph origin; then the pips of the two .. ten and the
// centre pip of the ace.
const char* const kHandIndex[3][13] = {
    {"52,235 53,247 96,303 96,289", "52,235 53,247 96,303 96,289", "52,235 52,247 97,303 97,289",
     "52,235 52,247 97,303 97,289", "52,235 52,247 97,303 97,289", "52,235 52,247 97,303 97,289",
     "52,235 52,247 97,303 97,289", "52,235 52,247 97,303 97,289", "50,235 53,249 95,303 97,289",
     "53,235 51,247 97,303 97,290", "49,235 51,249 95,302 98,290", "50,235 51,249 94,303 97,289",
     "51,235 52,247 93,303 97,290"},
    {"52,235 53,251 124,353 124,335", "52,235 53,251 124,353 124,335", "52,235 52,251 125,353 125,335",
     "52,235 52,251 125,353 125,335", "52,235 52,251 125,353 125,335", "52,235 52,251 125,353 125,335",
     "52,235 52,251 125,353 125,335", "52,235 52,251 125,353 125,335", "50,235 53,253 123,353 125,335",
     "53,235 51,251 125,353 125,336", "49,235 51,253 123,352 126,336", "50,235 51,253 122,353 125,335",
     "51,235 52,251 121,353 125,336"},
    {"52,235 53,255 150,388 150,366", "52,235 53,255 150,388 150,366", "52,235 52,255 151,388 151,366",
     "52,235 52,255 151,388 151,366", "52,235 52,255 151,388 151,366", "52,235 52,255 151,388 151,366",
     "52,235 52,255 151,388 151,366", "52,235 52,255 151,388 151,366", "50,235 53,257 147,388 149,366",
     "53,235 51,255 151,388 151,367", "49,235 51,257 149,387 152,367", "50,235 51,257 148,388 151,366",
     "51,235 52,261 147,388 151,361"},
};

#define S4 "U 62,243; U 85,243; D 62,294; D 85,294; "
#define S8 "U 62,241; U 85,241; U 62,259; U 85,259; D 62,277; D 85,277; D 62,296; D 85,296; "
#define M4 "U 66,251; U 103,251; D 66,319; D 103,319; "
#define M9 "U 66,242; U 103,242; U 66,267; U 103,267; D 66,293; D 103,293; D 66,321; D 103,321; "
#define L4 "U 71,247; U 120,247; D 71,354; D 120,354; "
#define L6 "U 71,241; U 120,241; U 71,298; U 120,298; D 71,358; D 120,358; "
#define L8 "U 71,241; U 120,241; U 71,279; U 120,279; D 71,318; D 120,318; D 71,358; D 120,358; "
const char* const kHandPips[3][13] = {
    {"U 73,243; D 73,295", "U 73,243; U 73,269; D 73,295", S4, S4 "U 74,269", S4 "U 62,268; U 85,268",
     S4 "U 62,264; U 85,264; U 73,279", S8, S8 "D 73,286", S8 "U 73,250; D 73,287", "", "", "", "U 71,260"},
    {"U 87,251; D 87,320", "U 87,251; U 87,285; D 87,320", M4, M4 "U 85,285", M4 "U 66,284; U 103,284",
     "U 66,251; U 103,251; D 66,321; D 103,321; U 66,282; U 103,282; U 84,304",
     "U 66,241; U 103,241; U 66,265; U 103,265; D 66,293; D 103,293; D 66,321; D 103,321", M9 "D 84,309",
     M9 "U 84,258; D 84,308", "", "", "", "U 77,268"},
    {"U 96,247; D 96,354", "U 96,247; U 96,303; D 96,354", L4, L4 "U 96,298", L6, L6 "U 95,269", L8, L8 "D 95,340",
     "U 70,241; U 119,241; U 70,279; U 119,279; D 70,318; D 119,318; D 70,358; D 119,358; U 94,259; D 94,340", "",
     "", "", "U 89,280"},
};
#undef S4
#undef S8
#undef M4
#undef M9
#undef L4
#undef L6
#undef L8

const FaceSizes kHandSizes[3] = {{12, 16, 24}, {16, 28, 48}, {22, 36, 60}};

GlyphSpots HandIndex(const TCardRec& card, int b)
{
    GlyphSpots idx = ParseSpots(kHandIndex[b][card.Rank - 1]);
    if (card.Suit != 4 || idx.size() < 4) return idx;
    // Diamonds move some suit signs of the index.
    static const int aceTop[3][2] = {{53, 247}, {53, 251}, {53, 261}};
    static const int courtTop[3][2] = {{52, 249}, {52, 253}, {52, 257}};
    static const int jackBottom[3][2] = {{98, 288}, {126, 334}, {152, 365}};
    static const int queenBottom[3][2] = {{99, 290}, {127, 336}, {153, 367}};
    auto set = [](GlyphSpot& s, const int p[2]) { s.X = p[0], s.Y = p[1]; };
    switch (card.Rank) {
    case 13: set(idx[1], aceTop[b]); break;
    case 10: set(idx[1], courtTop[b]), set(idx[3], jackBottom[b]); break;
    case 11: set(idx[1], courtTop[b]), set(idx[3], queenBottom[b]); break;
    case 12: set(idx[1], courtTop[b]); break;
    default: break;
    }
    return idx;
}

} // namespace

void DrawHandCard()
{
    TCardRec* card = CurrentCard();
    if (!card) return;
    Canvas& c = Plat().BackBuffer();
    const int b = B();
    c.SetBrushPattern("");
    c.SetBrushClear(false);
    c.SetBrushColor(IsPickedCard(*card) ? 0x00FFFF : 0xFFFFFF);
    c.RoundRect(CardRect(*card), CardCorner(), CardCorner());
    card->DrawnF = true;
    if (card->Rank < 1 || card->Rank > 13) return;
    if (!c.Shows()) return;  // the face and its picture would only be drawn
    DrawFaceGlyphs(c, *card, GlyphX, GlyphY, HandIndex(*card, b), ParseSpots(kHandPips[b][card->Rank - 1]),
                   kHandSizes[b]);
    if (HasPicture(*card)) DrawHandPicture();
    c.SetBrushColor(0xFFFFFF);
}

void PlaceHandPicture(bool /*mode*/, Rect& r)
{
    // The picture follows the card's glyph origin in every layout.
    static const int dx[3] = {60, 65, 73}, dy[3] = {244, 248, 252};
    const int b = B();
    r.Left += GlyphX + dx[b], r.Right += GlyphX + dx[b];
    r.Top += GlyphY + dy[b], r.Bottom += GlyphY + dy[b];
}

namespace {

void NudgeHandPicture(const std::string& name, Rect& r)
{
    int dx = 0, dy = 0;
    if (name == "AS") dx = 2, dy = 2;
    else if (name == "KC") dx = 1, dy = 1;
    else if (name == "QH") dy = 1;
    else if (name == "JC") dy = -1;
    else if (name == "KH" || name == "QC" || name == "QD" || name == "JS") dx = 1;
    r.Left += dx, r.Right += dx, r.Top += dy, r.Bottom += dy;
}

} // namespace

void DrawHandPicture()
{
    if (B() != 0) {
        DrawHandPictureScaled();
        return;
    }
    TCardRec* card = CurrentCard();
    if (!card) return;
    const std::string name = PictureResName(*card);
    int w = 0, h = 0;
    if (!PictureSize(name, w, h)) return;
    const bool ace = name == "AS";
    Rect r{0, 0, w + (ace ? 4 : 2), h + (ace ? 4 : 2)};
    PlaceHandPicture(CardRedrawF, r);
    NudgeHandPicture(name, r);
    DrawFramedPicture(Plat().BackBuffer(), name, r, ace ? 2 : 1, false);
}

void DrawHandPictureScaled()
{
    TCardRec* card = CurrentCard();
    if (!card) return;
    const std::string name = PictureResName(*card);
    int w = 0, h = 0;
    if (!PictureSize(name, w, h)) return;
    const bool ace = name == "AS";
    const bool medium = B() == 1;
    const int m = ace ? (medium ? 8 : 4) : (medium ? 4 : 2);
    Rect r{0, 0, w + m, h + m};
    PlaceHandPicture(CardRedrawF, r);
    NudgeHandPicture(name, r);
    r.Right += medium ? 22 : 40;
    r.Bottom += medium ? 42 : 84;
    if (ace) {
        r.Left -= 2, r.Right -= 2, r.Top -= 3, r.Bottom -= 3;
    } else {
        r.Left -= 2, r.Top -= 2;
    }
    DrawFramedPicture(Plat().BackBuffer(), name, r, ace ? 4 : 2, true);
}

void DrawDummySuit(i32 suit, i32& pos)
{
    CurSuit = suit;
    if (DummyLetter == 'E') {
        // Lowest card first at the highest place, so the highest card lies
        // on top at the right end.
        pos = (CurSeat >= 1 && CurSeat <= 4) ? HeldCount(CurSeat, suit) : 0;
        for (i32 slot = 13; slot >= 1; --slot) {
            CurCardIdx = slot;
            if (CurSeat < 1 || CurSeat > 4 || Hands[CurSeat][suit][slot].Rank == 0) continue;
            PlaceDummyCard(pos);
            DrawHandCard();
            --pos;
        }
    } else {
        for (i32 slot = 1; slot <= 13; ++slot) {
            CurCardIdx = slot;
            if (CurSeat < 1 || CurSeat > 4 || Hands[CurSeat][suit][slot].Rank == 0) continue;
            PlaceDummyCard(pos);
            ++pos;
            DrawHandCard();
        }
    }
    pos = 1;
}

void DrawDummyHand(i32 firstPos)
{
    CardRedrawF = true;
    static const i32 order[4][4] = {{1, 2, 3, 4}, {2, 1, 4, 3}, {3, 1, 2, 4}, {4, 1, 2, 3}};
    int row = -1;
    switch (Auction.Contract.Strain) {
    case 't':
    case 's': row = 0; break;
    case 'h': row = 1; break;
    case 'c': row = 2; break;
    case 'd': row = 3; break;
    default: return;
    }
    Plat().BackBuffer().SetPenColor(0);
    i32 pos = firstPos;
    for (i32 col = 1; col <= 4; ++col) {
        DummyColumnBase = 100 + 80 * (col - 1);
        DummyColumnNo = col;
        DrawDummySuit(order[row][col - 1], pos);
    }
}

} // namespace kestrix
