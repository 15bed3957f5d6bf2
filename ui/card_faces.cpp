#include "ui/card_faces.h"

#include <string>
#include <vector>

#include "ui/card_glyphs.h"
#include "platform/data_files.h"
#include "platform/platform.h"
#include "ui/table_layout.h"

namespace kestrix {

namespace {

struct Pt {
    int x, y;
};

// Corner indices, values for spades: upright rank, upright suit sign, turned
// rank, turned suit sign; by rank (two .. ace) and layout.
const Pt kIndex[13][3][4] = {
    {{{3, 3}, {3, 16}, {46, 70}, {47, 55}}, {{3, 3}, {3, 21}, {81, 135}, {82, 115}}, {{3, 3}, {3, 31}, {131, 220}, {132, 190}}},
    {{{3, 3}, {3, 14}, {46, 70}, {46, 55}}, {{3, 3}, {3, 19}, {81, 135}, {81, 115}}, {{3, 3}, {3, 29}, {131, 220}, {131, 190}}},
    {{{3, 3}, {2, 14}, {47, 70}, {47, 55}}, {{3, 3}, {2, 19}, {82, 135}, {82, 115}}, {{3, 3}, {2, 29}, {132, 220}, {132, 190}}},
    {{{3, 3}, {3, 14}, {47, 70}, {47, 55}}, {{3, 3}, {3, 19}, {82, 135}, {82, 115}}, {{3, 3}, {3, 29}, {132, 220}, {132, 190}}},
    {{{2, 3}, {2, 14}, {48, 70}, {47, 55}}, {{2, 3}, {2, 19}, {83, 135}, {82, 115}}, {{2, 3}, {2, 29}, {133, 220}, {132, 190}}},
    {{{2, 3}, {2, 14}, {47, 70}, {47, 55}}, {{2, 3}, {2, 19}, {82, 135}, {82, 115}}, {{2, 3}, {2, 29}, {132, 220}, {132, 190}}},
    {{{2, 3}, {2, 14}, {47, 70}, {47, 55}}, {{2, 3}, {2, 19}, {82, 138}, {82, 118}}, {{2, 3}, {2, 29}, {132, 220}, {132, 190}}},
    {{{2, 3}, {2, 14}, {47, 70}, {47, 55}}, {{2, 3}, {2, 19}, {82, 135}, {82, 115}}, {{2, 3}, {2, 29}, {132, 220}, {132, 190}}},
    {{{0, 2}, {3, 14}, {44, 70}, {46, 55}}, {{0, 2}, {3, 19}, {79, 125}, {81, 105}}, {{0, 2}, {3, 29}, {128, 220}, {130, 190}}},
    {{{3, 3}, {2, 14}, {48, 70}, {47, 55}}, {{3, 3}, {2, 19}, {83, 135}, {82, 115}}, {{3, 3}, {2, 29}, {131, 218}, {130, 188}}},
    {{{0, 3}, {2, 16}, {46, 70}, {45, 54}}, {{0, 3}, {2, 21}, {81, 135}, {80, 114}}, {{0, 3}, {2, 31}, {128, 214}, {127, 183}}},
    {{{1, 3}, {2, 16}, {45, 75}, {46, 59}}, {{1, 3}, {2, 21}, {80, 135}, {81, 114}}, {{1, 3}, {2, 31}, {128, 217}, {129, 186}}},
    {{{1, 3}, {3, 17}, {44, 72}, {46, 55}}, {{1, 3}, {3, 22}, {79, 137}, {81, 115}}, {{1, 3}, {3, 32}, {127, 220}, {129, 188}}},
};

const char kRankUp[13] = {'2', '3', '4', '5', '6', '7', '8', '9', ']', 'J', 'Q', 'K', 'A'};
const char kRankTurned[13] = {'@', '#', '$', '%', '^', '&', '*', '(', '[', 'j', 'q', 'k', 'a'};

struct Pip {
    int up;  // 1 upright, 0 turned
    int x, y;
};

// Pips of the two to the ten by rank and layout, for spades, hearts and
// clubs (diamonds sit 2 pixels higher).
const std::vector<Pip> kPips[9][3] = {
    {{{1, 23, 9}, {0, 23, 64}}, {{1, 40, 19}, {0, 40, 96}}, {{1, 65, 34}, {0, 65, 159}}},
    {{{1, 23, 9}, {1, 23, 37}, {0, 23, 64}}, {{1, 40, 19}, {1, 40, 58}, {0, 40, 96}}, {{1, 65, 34}, {1, 65, 97}, {0, 65, 159}}},
    {{{1, 12, 9}, {1, 35, 9}, {0, 12, 64}, {0, 35, 64}},
     {{1, 17, 19}, {1, 60, 19}, {0, 17, 96}, {0, 60, 96}},
     {{1, 26, 34}, {1, 95, 34}, {0, 26, 159}, {0, 95, 159}}},
    {{{1, 12, 9}, {1, 35, 9}, {1, 24, 37}, {0, 12, 64}, {0, 35, 64}},
     {{1, 17, 19}, {1, 58, 19}, {1, 38, 58}, {0, 17, 96}, {0, 58, 96}},
     {{1, 26, 34}, {1, 95, 34}, {1, 61, 97}, {0, 26, 159}, {0, 95, 159}}},
    {{{1, 12, 9}, {1, 35, 9}, {1, 12, 37}, {1, 35, 37}, {0, 12, 64}, {0, 35, 64}},
     {{1, 17, 19}, {1, 58, 19}, {1, 17, 58}, {1, 58, 58}, {0, 17, 96}, {0, 58, 96}},
     {{1, 26, 34}, {1, 95, 34}, {1, 26, 97}, {1, 95, 97}, {0, 26, 159}, {0, 95, 159}}},
    {{{1, 12, 9}, {1, 35, 9}, {1, 12, 37}, {1, 35, 37}, {1, 23, 50}, {0, 12, 64}, {0, 35, 64}},
     {{1, 17, 19}, {1, 58, 19}, {1, 17, 58}, {1, 58, 58}, {1, 37, 71}, {0, 17, 96}, {0, 58, 96}},
     {{1, 26, 34}, {1, 95, 34}, {1, 60, 70}, {1, 26, 97}, {1, 95, 97}, {0, 26, 159}, {0, 95, 159}}},
    {{{1, 12, 7}, {1, 35, 7}, {1, 12, 27}, {1, 35, 27}, {0, 12, 47}, {0, 35, 47}, {0, 12, 67}, {0, 35, 67}},
     {{1, 17, 13}, {1, 58, 13}, {1, 17, 38}, {1, 58, 38}, {0, 17, 69}, {0, 58, 69}, {0, 17, 101}, {0, 58, 101}},
     {{1, 30, 22}, {1, 90, 22}, {1, 30, 72}, {1, 90, 72}, {0, 30, 122}, {0, 90, 122}, {0, 30, 172}, {0, 90, 172}}},
    {{{1, 12, 7}, {1, 35, 7}, {1, 12, 27}, {1, 35, 27}, {0, 12, 47}, {0, 35, 47}, {0, 23, 57}, {0, 12, 67}, {0, 35, 67}},
     {{1, 17, 13}, {1, 58, 13}, {1, 17, 37}, {1, 58, 37}, {0, 17, 68}, {0, 58, 68}, {0, 37, 81}, {0, 17, 99}, {0, 58, 99}},
     {{1, 30, 22}, {1, 90, 22}, {1, 30, 72}, {1, 90, 72}, {0, 30, 122}, {0, 90, 122}, {0, 60, 145}, {0, 30, 172}, {0, 90, 172}}},
    {{{1, 12, 7}, {1, 35, 7}, {1, 23, 17}, {1, 12, 27}, {1, 35, 27}, {0, 12, 47}, {0, 35, 47}, {0, 23, 57}, {0, 12, 67}, {0, 35, 67}},
     {{1, 17, 12}, {1, 58, 12}, {1, 37, 21}, {1, 17, 36}, {1, 58, 36}, {0, 17, 65}, {0, 58, 65}, {0, 37, 78}, {0, 17, 94}, {0, 58, 94}},
     {{1, 30, 22}, {1, 90, 22}, {1, 60, 45}, {1, 30, 72}, {1, 90, 72}, {0, 30, 122}, {0, 90, 122}, {0, 60, 145}, {0, 30, 172}, {0, 90, 172}}},
};

const int kIndexSize[3] = {12, 16, 24};
const int kPipSize[3] = {16, 28, 42};
const int kCentreSize[3] = {24, 48, 60};

const TCardRec& Current() { return DealtHands[EvalSeat][DealCardIdx]; }

Canvas& C() { return Plat().BackBuffer(); }

FontSpec CardFont(int size, bool bold)
{
    FontSpec f;
    f.Face = "QeltorF";
    f.Size = size;
    f.Bold = bold;
    f.Colour = (Current().Suit == 2 || Current().Suit == 4) ? kCardRed : kCardBlack;
    return f;
}

void Glyph(char ch, int dx, int dy)
{
    // Offsets are from the card's top-left corner in the bottom row.
    C().TextOut(GlyphX + 50 + dx, GlyphY + 33 + dy, std::string(1, ch));
}

// The four corner glyphs of rank r (1 two .. 13 ace).
void DrawIndex(int r)
{
    const int band = static_cast<int>(LayoutBand());
    const int suit = Current().Suit;
    Pt p[4];
    for (int k = 0; k < 4; ++k) p[k] = kIndex[r - 1][band][k];
    if (r == 10) p[3].x += suit == 3 ? 1 : suit == 4 ? 2 : 0;
    if (r == 11 && suit == 4) p[3].x += 4;
    if (r == 12 && suit == 4) p[3].x += 3;
    if (r == 13) {
        if (suit != 1) p[0].x += 1;
        if (suit == 4) p[1].x += 2, p[3].x += 2;
    }
    const bool rankBold = r != 9;  // the ten is regular throughout
    const int size = kIndexSize[band];
    C().SetFont(CardFont(size, rankBold));
    Glyph(kRankUp[r - 1], p[0].x, p[0].y);
    C().SetFont(CardFont(size, false));
    Glyph(DealtCardSuitGlyph(true), p[1].x, p[1].y);
    C().SetFont(CardFont(size, rankBold));
    Glyph(kRankTurned[r - 1], p[2].x, p[2].y);
    C().SetFont(CardFont(size, false));
    Glyph(DealtCardSuitGlyph(false), p[3].x, p[3].y);
}

// A pip card: indices, then its pips.
void DrawPipCard(int r)
{
    if (EvalSeat < 1 || EvalSeat > 4 || DealCardIdx < 1 || DealCardIdx > 13) return;
    DrawIndex(r);
    const int band = static_cast<int>(LayoutBand());
    C().SetFont(CardFont(kPipSize[band], false));
    if (Current().Suit == 4) GlyphY -= 2;  // diamond pips sit higher
    for (const Pip& p : kPips[r - 1][band]) Glyph(DealtCardSuitGlyph(p.up), p.x, p.y);
}

void DrawCourtCard(int r, TCardRec& scratch)
{
    if (EvalSeat < 1 || EvalSeat > 4 || DealCardIdx < 1 || DealCardIdx > 13) return;
    DrawIndex(r);
    DrawDealtPicture(scratch);
}

} // namespace

void DrawDealtTwo() { DrawPipCard(1); }
void DrawDealtThree() { DrawPipCard(2); }
void DrawDealtFour() { DrawPipCard(3); }
void DrawDealtFive() { DrawPipCard(4); }
void DrawDealtSix() { DrawPipCard(5); }
void DrawDealtSeven() { DrawPipCard(6); }
void DrawDealtEight() { DrawPipCard(7); }
void DrawDealtNine() { DrawPipCard(8); }
void DrawDealtTen() { DrawPipCard(9); }
void DrawDealtJack(TCardRec& scratch) { DrawCourtCard(10, scratch); }
void DrawDealtQueen(TCardRec& scratch) { DrawCourtCard(11, scratch); }
void DrawDealtKing(TCardRec& scratch) { DrawCourtCard(12, scratch); }

void DrawDealtAce(TCardRec& scratch)
{
    if (EvalSeat < 1 || EvalSeat > 4 || DealCardIdx < 1 || DealCardIdx > 13) return;
    DrawIndex(13);
    if (Current().Suit == 1) {
        DrawDealtPicture(scratch);
        return;
    }
    const int band = static_cast<int>(LayoutBand());
    static const Pt centre[3] = {{20, 31}, {37, 52}, {61, 80}};
    static const Pt centreDiamond[3] = {{22, 29}, {35, 46}, {59, 74}};
    const Pt p = Current().Suit == 4 ? centreDiamond[band] : centre[band];
    C().SetFont(CardFont(kCentreSize[band], false));
    Glyph(DealtCardSuitGlyph(true), p.x, p.y);
}

void DrawDealtPicture(TCardRec& scratch)
{
    if (LayoutBand() != Band::Small) {
        DrawDealtPictureScaled(scratch);
        return;
    }
    const std::string name = DealtPictureResName();
    int w = 0, h = 0;
    if (name.empty() || !DataBitmapSize(name + ".bmp", w, h)) return;
    const bool ace = name == "AS";
    const int border = ace ? 2 : 1;
    SetCardRect(scratch, 0, 0, w + 2 * border, h + 2 * border);
    PlaceDealtPicture(scratch);
    if (name == "JD") MoveCardRect(scratch, -1, 1);
    else if (name == "KD") MoveCardRect(scratch, -1, 0);
    else if (name == "JC") MoveCardRect(scratch, 0, -1);
    Canvas& c = C();
    c.SetBrushColor(kCardBlack);
    c.FillRect(CardRect(scratch));
    c.DrawPicture(name + ".bmp", Rect{scratch.Left + border, scratch.Top + border, scratch.Left + border + w,
                                      scratch.Top + border + h});
}

void DrawDealtPictureScaled(TCardRec& scratch)
{
    const std::string name = DealtPictureResName();
    int w = 0, h = 0;
    if (name.empty() || !DataBitmapSize(name + ".bmp", w, h) || w <= 0 || h <= 0) return;
    const bool ace = name == "AS";
    SetCardRect(scratch, 0, 0, w + (ace ? 4 : 2), h + (ace ? 4 : 2));
    PlaceDealtPicture(scratch);
    if (name == "JD") MoveCardRect(scratch, -1, 1);
    else if (name == "KD") MoveCardRect(scratch, -1, 0);
    else if (name == "JC") MoveCardRect(scratch, 0, -1);
    Canvas& c = C();
    c.SetBrushColor(kCardBlack);
    c.FillRect(CardRect(scratch));
    if (LayoutBand() == Band::Medium) scratch.Right += 32, scratch.Bottom += 58;
    else scratch.Right += 66, scratch.Bottom += 132;
    if (ace) {
        c.FillRect(CardRect(scratch));
        scratch.Left += 4, scratch.Top += 4, scratch.Right -= 4, scratch.Bottom -= 4;
    } else {
        scratch.Left -= 2, scratch.Top -= 2;
        c.FillRect(CardRect(scratch));
        scratch.Left += 2, scratch.Top += 2, scratch.Right -= 2, scratch.Bottom -= 2;
    }
    c.DrawPicture(name + ".svg", CardRect(scratch));
}

} // namespace kestrix
