#include "ui/trick_review.h"

#include <cmath>
#include <string>

#include "core/state.h"
#include "platform/platform.h"
#include "ui/card_faces.h"
#include "ui/card_glyphs.h"
#include "ui/play_face.h"
#include "ui/table_layout.h"

namespace kestrix {

int TkReviewFormX = 391, TkReviewFormY = 156;

namespace {

const char* const kWindowId = "TkReviewForm";
void (*gClosed)(int, int) = nullptr;

int B() { return static_cast<int>(LayoutBand()); }

Color SuitColour(i32 suit) { return (suit == kHearts || suit == kDiamonds) ? kCardRed : kCardBlack; }

// The column of a seat, whatever its place in the order of play.
int Column(i32 seat)
{
    static const int south[3] = {40, 40, 50}, west[3] = {88, 112, 135}, north[3] = {136, 174, 225},
                     east[3] = {184, 246, 311};
    const int b = B();
    switch (seat) {
    case kSouth: return south[b];
    case kWest: return west[b];
    case kNorth: return north[b];
    default: return east[b];
    }
}

// Moves the row offset down when a new trick's first card comes.
void AdvanceReviewRow(int& r, int written)
{
    static const int step[3] = {17, 23, 29};
    if (written > 0 && written % 4 == 0) r += step[B()];
}

void DrawReviewRankGlyph(Canvas& c, const TCardRec& card, int x, int y)
{
    static const int size[3] = {12, 16, 20};
    const int b = B();
    c.SetFont(MakeFont("QeltorF", size[b], true, SuitColour(card.Suit)));
    int e = 0;
    if (b == 1) e = card.Rank == kQueen ? 0 : 3;
    else if (b == 2) e = card.Rank == kTen ? 3 : card.Rank == kQueen ? 4 : 6;
    c.TextOut(x, y + e, std::string(1, RankGlyph(card.Rank, true)));
}

void DrawReviewSuitGlyph(Canvas& c, const TCardRec& card, int column, int r)
{
    const int b = B();
    // Size and height by layout and suit (spades, hearts, clubs, diamonds).
    static const int size[3][4] = {{14, 12, 14, 12}, {18, 16, 18, 16}, {24, 20, 24, 20}};
    static const int dy[3][4] = {{29, 30, 30, 29}, {29, 33, 30, 32}, {31, 36, 32, 33}};
    // Offsets by layout, suit and rank group (two to nine, ten, jack, queen,
    // king, ace); the second table for South's column where it differs.
    static const int dx[3][4][6] = {
        {{8, 12, 6, 10, 10, 10}, {8, 12, 6, 12, 8, 12}, {8, 12, 6, 12, 10, 10}, {8, 12, 6, 10, 10, 10}},
        {{11, 15, 11, 13, 13, 13}, {11, 15, 11, 15, 11, 15}, {11, 15, 9, 15, 13, 13}, {11, 15, 15, 13, 13, 13}},
        {{14, 18, 14, 16, 16, 16}, {14, 18, 14, 18, 14, 18}, {14, 18, 12, 18, 16, 16}, {14, 18, 18, 16, 16, 16}},
    };
    static const int dxSouth[3][4][6] = {
        {{8, 12, 6, 10, 10, 10}, {8, 12, 6, 9, 9, 9}, {8, 8, 6, 8, 8, 8}, {8, 8, 6, 8, 8, 8}},
        {{11, 15, 11, 13, 13, 13}, {11, 15, 11, 12, 12, 12}, {11, 11, 9, 11, 11, 11}, {11, 11, 11, 11, 11, 11}},
        {{14, 18, 14, 16, 16, 16}, {14, 18, 14, 15, 15, 15}, {14, 14, 12, 14, 14, 14}, {14, 14, 14, 14, 14, 14}},
    };
    if (!IsSuit(card.Suit) || card.Rank < 1 || card.Rank > 13) return;
    const int s = card.Suit - 1;
    const int group = card.Rank <= 8 ? 0 : card.Rank - 8;
    const int offset = (card.Seat == kSouth ? dxSouth : dx)[b][s][group];
    c.SetFont(MakeFont("QeltorF", size[b][s], false, SuitColour(card.Suit)));
    c.TextOut(column + offset, r + dy[b][s], std::string(1, SuitGlyph(card.Suit, true)));
}

} // namespace

void TrickReviewWindowSize(int& w, int& h)
{
    const int screen = Plat().ScreenHeight();
    double scale = 1.0;
    if (MediumScreen || LargeScreen || screen >= 768) scale = screen / 600.0;
    w = static_cast<int>(std::lround(232 * scale));
    h = static_cast<int>(std::lround(269 * scale));
}

void SetTrickReviewClosedHandler(void (*handler)(int, int)) { gClosed = handler; }

bool TrickReviewShown() { return Plat().ToolWindowShown(kWindowId); }

void ShowTrickReview()
{
    ToolWindowSpec spec;
    spec.Id = kWindowId;
    spec.Caption = "Review Tricks";
    TrickReviewWindowSize(spec.Width, spec.Height);
    spec.X = TkReviewFormX;
    spec.Y = TkReviewFormY;
    spec.Background = kTrickReviewColour;
    spec.Paint = [](Canvas& c) { PaintTrickReview(c); };
    spec.Closed = [](int x, int y) {
        TkReviewFormX = x;
        TkReviewFormY = y;
        if (gClosed) gClosed(x, y);
    };
    Plat().ShowToolWindow(spec);
}

void DrawReviewedTricks(Canvas& c)
{
    static const int r0[3] = {0, 5, 8};
    static const int size[3] = {12, 18, 24};
    const int b = B();
    int r = r0[b];
    int written = 0;
    c.SetBrushClear(true);
    for (i32 t = 1; t <= 13; ++t)
        for (i32 k = 1; k <= 4; ++k) {
            const TCardRec& card = AllTricks.Tricks[t][k];
            if (card.Rank == 0) {
                c.SetBrushClear(false);
                return;
            }
            c.SetFont(MakeFont("Times New Roman", size[b], true, SuitColour(card.Suit)));
            AdvanceReviewRow(r, written);
            const int column = Column(card.Seat);
            const int x = column - (card.Seat == kSouth ? 8 : 6);
            const int y = r + 30;
            if (card.Rank <= 8) c.TextOut(x, y, std::string(1, static_cast<char>('1' + card.Rank)));
            else DrawReviewRankGlyph(c, card, x, y);
            DrawReviewSuitGlyph(c, card, column, r);
            if (card.Seat == AllTricks.Winner[t]) {
                static const int starSize[3] = {14, 18, 24}, starX[3] = {28, 34, 42}, starY[3] = {-3, -3, 0};
                c.SetFont(MakeFont("Arial", starSize[b], true, 0x008000));
                c.TextOut(x + starX[b], y + starY[b], "*");
            }
            ++written;
        }
    c.SetBrushClear(false);
}

void PaintTrickReview(Canvas& c)
{
    static const int size[3] = {12, 16, 20};
    const int b = B();
    const int d = 20 * b;
    c.SetBrushPattern("");
    c.SetBrushClear(false);
    c.SetBrushColor(kTrickReviewColour);
    c.FillRect(Rect{0, 0, c.Width(), c.Height()});
    // The bevel round the client area.
    c.SetPenWidth(1);
    c.SetPenColor(0xFFFFFF);
    c.Line(1, 1, c.Width() - 2, 1);
    c.Line(1, 1, 1, c.Height() - 2);
    c.SetPenColor(0x808080);
    c.Line(c.Width() - 2, 1, c.Width() - 2, c.Height() - 2);
    c.Line(1, c.Height() - 2, c.Width() - 2, c.Height() - 2);
    c.SetBrushClear(true);
    c.SetFont(MakeFont("Arial", size[b], true, 0xFF0000, true));
    c.TextOut(18, 8, "South");
    c.TextOut(73 + d, 8, "West");
    c.TextOut(119 + 2 * d, 8, "North");
    c.TextOut(173 + 3 * d, 8, "East");
    c.SetBrushClear(false);
    DrawReviewedTricks(c);
}

} // namespace kestrix
