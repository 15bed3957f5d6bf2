#include "ui/prev_board.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/platform.h"
#include "ui/card_faces.h"
#include "ui/card_glyphs.h"
#include "ui/table_layout.h"

namespace kestrix {

namespace {

int B() { return static_cast<int>(LayoutBand()); }

double WindowScale()
{
    const int h = Plat().ScreenHeight();
    if (h < 768 && !MediumScreen && !LargeScreen) return 1.0;
    return h / 600.0;
}

int Scaled(int v) { return static_cast<int>(std::lround(v * WindowScale())); }

// A bevel: light edges top and left, dark bottom and right (raised), or the
// other way round.
void Bevel(Canvas& c, const Rect& r, bool raised)
{
    c.SetPenWidth(1);
    c.SetPenColor(raised ? 0xFFFFFF : 0x808080);
    c.Line(r.Left, r.Top, r.Right - 1, r.Top);
    c.Line(r.Left, r.Top, r.Left, r.Bottom - 1);
    c.SetPenColor(raised ? 0x808080 : 0xFFFFFF);
    c.Line(r.Right - 1, r.Top, r.Right - 1, r.Bottom - 1);
    c.Line(r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1);
}

const char* const kRightArrow = "\xE2\x86\x92";  // U+2192
const char* const kLeftArrow = "\xE2\x86\x90";   // U+2190

// The column (0 South, 1 West, 2 North, 3 East) of a seat.
int SeatColumn(i32 seat)
{
    switch (seat) {
    case kSouth: return 0;
    case kWest: return 1;
    case kNorth: return 2;
    default: return 3;
    }
}

} // namespace

void PrevBoardWindowSize(int& w, int& h)
{
    w = Scaled(440);
    h = Scaled(474);
}

void DrawPrevBoardAuction(Canvas& c, const PrevBoardView& board)
{
    if (!board.Calls) return;
    const int b = B();
    static const int seatOffset[3][4] = {{50, 55, 55, 55}, {100, 115, 140, 150}, {190, 216, 251, 281}};
    // The large layout takes the rows' place of the tallest screens on every
    // large screen, so that the first row stands below the column headers.
    static const int layoutOffset[3] = {0, 87, 265};
    static const int rows[3][9] = {{20, 37, 54, 71, 88, 105, 122, 139, 156},
                                   {20, 42, 64, 86, 108, 130, 152, 174, 196},
                                   {20, 45, 69, 93, 117, 141, 165, 189, 213}};
    // The suit glyph after the level digit; the large layout uses the
    // tallest screens' places everywhere, which keep the glyph after the
    // digit.
    static const int glyphOffset[3][4] = {{60, 66, 66, 66}, {115, 135, 145, 160}, {210, 233, 268, 301}};
    static const int textSize[3] = {12, 18, 22};
    int col = board.Dealer >= 1 && board.Dealer <= 4 ? SeatColumn(board.Dealer) : 0;
    int row = 0;
    c.SetBrushClear(true);
    for (const RecordedCall& call : *board.Calls) {
        const int seatCol = col % 4;
        const int base = 90 + 48 * col;
        const int x = base + seatOffset[b][seatCol];
        const int y = rows[b][row] + 320 + layoutOffset[b];
        const bool red = call.Strain == 'd' || call.Strain == 'h' || call.Level == 'D' || call.Level == 'R';
        const Color colour = red ? kCardRed : kCardBlack;
        c.SetFont(MakeFont("Times New Roman", textSize[b], true, colour));
        if (call.Level >= '1' && call.Level <= '7') {
            int dx = 0;
            if (b == 1) dx = seatCol == 2 ? -10 : seatCol == 3 ? -6 : seatCol == 1 ? 5 : 0;
            c.TextOut(x + dx, y, std::string(1, static_cast<char>(call.Level)));
            if (call.Strain == 't') {
                static const int nSize[3] = {12, 18, 22};
                const int nx = b == 0 ? 10 : b == 1 ? (seatCol == 1 ? 20 : 10) : 20;
                c.SetFont(MakeFont("Times New Roman", nSize[b], true, colour));
                c.TextOut(x + dx + nx, y, "N");
            } else {
                const i32 suit = LetterToSuit(call.Strain);
                if (IsSuit(suit)) {
                    static const int size[3][4] = {{14, 12, 14, 12}, {18, 16, 22, 16}, {24, 22, 24, 22}};
                    const int up = (suit == kClubs && b == 1) ? 4 : 1;
                    c.SetFont(MakeFont("QeltorF", size[b][suit - 1], false, colour));
                    c.TextOut(base + glyphOffset[b][seatCol], y - up, std::string(1, SuitGlyph(suit, true)));
                }
            }
        } else if (call.Level == 'P') {
            int px = 5;
            if (b == 1 && seatCol == 2) px = -5;
            else if (b == 1 && seatCol == 3) px = -1;
            c.TextOut(x + px, y, "P");
        } else if (call.Level == 'D') {
            c.TextOut(x, y, "D");
            static const int bSize[3] = {12, 16, 20};
            const int bx = b == 0 ? 14 : b == 1 ? (seatCol == 1 ? 19 : 16) : 21;
            const int by = b == 0 ? 0 : b == 1 ? 2 : 1;
            c.SetFont(MakeFont("Times New Roman", bSize[b], true, colour));
            c.TextOut(x + bx, y + by, "b");
        } else if (call.Level == 'R') {
            c.TextOut(x, y, "R");
            static const int dSize[3] = {12, 18, 20};
            const int dx = b == 0 ? 13 : b == 1 ? 14 : 24;
            c.SetFont(MakeFont("Times New Roman", dSize[b], true, colour));
            c.TextOut(x + dx, y + (b == 2 ? 1 : 0), "D");
        }
        ++col;
        if (col > 3 && row < 8) {
            col = 0;
            ++row;
        }
    }
    c.SetBrushClear(false);
}

void DrawPrevBoardHands(Canvas& c, const PrevBoardView& board)
{
    if (!board.Hands) return;
    const int b = B();
    struct Pt {
        int X, Y;
    };
    // Row origins by layout, seat (N, E, S, W) and row (spades, hearts,
    // diamonds, clubs).
    static const Pt origin[3][4][4] = {
        {{{0, 0}, {0, 20}, {0, 40}, {0, 60}},
         {{80, 80}, {80, 100}, {80, 120}, {80, 140}},
         {{0, 160}, {0, 180}, {0, 200}, {0, 220}},
         {{-100, 80}, {-100, 100}, {-100, 120}, {-100, 140}}},
        {{{60, 4}, {60, 30}, {60, 57}, {60, 85}},
         {{140, 110}, {140, 135}, {140, 161}, {140, 190}},
         {{60, 215}, {60, 240}, {60, 269}, {60, 295}},
         {{-40, 110}, {-40, 135}, {-40, 161}, {-40, 190}}},
        {{{120, -2}, {120, 30}, {120, 64}, {120, 102}},
         {{257, 134}, {257, 165}, {257, 200}, {257, 240}},
         {{120, 271}, {120, 304}, {120, 337}, {120, 372}},
         {{-55, 134}, {-55, 165}, {-55, 200}, {-55, 240}}},
    };
    static const int size[3] = {14, 18, 24};
    static const int tenWidth[3] = {23, 26, 35}, narrow[3] = {13, 15, 18}, wide[3] = {16, 20, 28};
    // In the large layout West's club row stands as low as the top of
    // South's spade sign: it ends before that sign's column (a long suit is
    // drawn closer), or its last cards ran into the sign. In the other
    // layouts the row stands clear above it.
    static const int westClubsEnd[3] = {0, 0, 283 - 6};
    auto rankText = [&](i32 rank, int& width) -> std::string {
        if (rank == kTen) {
            width = tenWidth[b];
            return "10";
        }
        width = rank <= 8 || rank == kJack ? narrow[b] : wide[b];
        if (rank <= 8) return std::string(1, static_cast<char>('1' + rank));
        return std::string(1, rank == kJack ? 'J' : rank == kQueen ? 'Q' : rank == kKing ? 'K' : 'A');
    };
    c.SetBrushClear(true);
    c.SetFont(MakeFont("Times New Roman", size[b], true, 0));
    for (i32 seat = 1; seat <= 4; ++seat) {
        const auto& hand = (*board.Hands)[seat];
        i32 suit = 0;
        double x = 0, step = 1;
        int y = 0;
        for (i32 k = 1; k <= 13; ++k) {
            const TCardRec& card = hand[k];
            if (card.Rank < 1 || card.Rank > 13 || !IsSuit(card.Suit)) continue;
            if (card.Suit != suit) {
                suit = card.Suit;
                const Pt& o = origin[b][seat - 1][RowSHDC(suit)];
                x = o.X;
                y = o.Y;
                step = 1;
                if (seat == kWest && suit == kClubs && westClubsEnd[b] > 0) {
                    int total = 0, last = 0;
                    for (i32 j = k; j <= 13; ++j)
                        if (hand[j].Suit == suit && hand[j].Rank >= 1 && hand[j].Rank <= 13) {
                            rankText(hand[j].Rank, last);
                            total += last;
                        }
                    const int room = westClubsEnd[b] - (o.X + 200);
                    if (total > room && total > last) step = std::max(0.6, double(room - last) / (total - last));
                }
            }
            int width = 0;
            const std::string text = rankText(card.Rank, width);
            c.TextOut(static_cast<int>(x) + 200, y + 15, text);
            x += width * step;
        }
    }
    c.SetBrushClear(false);
}

void DrawPrevBoardSuitSymbols(Canvas& c)
{
    const int b = B();
    struct Column {
        int X;
        int Y[4];  // spades, hearts, diamonds, clubs
    };
    // By layout and seat (North, East, West, South).
    static const Column places[3][4] = {
        {{183, {14, 35, 54, 74}}, {264, {96, 115, 134, 156}}, {80, {95, 115, 134, 155}}, {183, {175, 195, 214, 234}}},
        {{233, {12, 37, 65, 93}}, {314, {120, 144, 170, 200}}, {130, {120, 144, 170, 200}}, {233, {224, 249, 277, 304}}},
        {{283, {3, 35, 70, 107}}, {424, {139, 171, 207, 245}}, {110, {139, 171, 207, 245}}, {283, {276, 308, 342, 379}}},
    };
    static const int size[3] = {16, 24, 32};
    static const i32 rowSuit[4] = {kSpades, kHearts, kDiamonds, kClubs};
    c.SetBrushClear(true);
    for (const Column& col : places[b])
        for (int r = 0; r < 4; ++r) {
            const i32 suit = rowSuit[r];
            c.SetFont(MakeFont("QeltorF", size[b], false, (suit == kHearts || suit == kDiamonds) ? kCardRed : kCardBlack));
            c.TextOut(col.X, col.Y[r], std::string(1, SuitGlyph(suit, true)));
        }
    c.SetBrushClear(false);
}

void DrawPrevBoardVul(Canvas& c, const PrevBoardView& board)
{
    if (!board.VulNS && !board.VulEW) return;
    const int b = B();
    static const Rect disc[3] = {{217, 286, 235, 304}, {280, 350, 310, 380}, {336, 445, 374, 483}};
    static const int labelSize[3] = {12, 18, 22}, arrowSize[3] = {10, 12, 16}, vSize[3] = {10, 16, 22};
    static const int nsX[3] = {173, 228, 264}, labelY[3] = {285, 352, 449}, raX[3] = {198, 260, 308},
                     arrowY[3] = {287, 357, 454}, ewX[3] = {254, 333, 405}, laX[3] = {237, 315, 378},
                     vX[3] = {222, 289, 346}, vY[3] = {287, 354, 449};
    c.SetBrushPattern("");
    c.SetBrushClear(false);
    c.SetPenColor(0);
    c.SetBrushColor(0x00FFFF);
    c.RoundRect(disc[b], disc[b].Width(), disc[b].Height());
    c.SetBrushClear(true);
    if (board.VulNS) {
        c.SetFont(MakeFont("Arial", labelSize[b], true, 0x008080));
        c.TextOut(nsX[b], labelY[b], "NS");
        c.SetFont(MakeFont("Wingdings", arrowSize[b], true, 0x008080));
        c.TextOut(raX[b], arrowY[b], kRightArrow);
    }
    if (board.VulEW) {
        c.SetFont(MakeFont("Arial", labelSize[b], true, 0x008080));
        c.TextOut(ewX[b], labelY[b], "EW");
        c.SetFont(MakeFont("Wingdings", arrowSize[b], true, 0x008080));
        c.TextOut(laX[b], arrowY[b], kLeftArrow);
    }
    c.SetFont(MakeFont("Arial", vSize[b], true, 0x000080));
    c.TextOut(vX[b], vY[b], "V");
    c.SetBrushClear(false);
}

void PaintPrevBoardWindow(Canvas& c, const PrevBoardView& board)
{
    c.SetBrushPattern("");
    c.SetBrushClear(false);
    c.SetBrushColor(kPrevBoardColour);
    c.FillRect(Rect{0, 0, c.Width(), c.Height()});
    Bevel(c, Rect{0, 0, c.Width(), c.Height()}, true);
    Bevel(c, Rect{Scaled(8), Scaled(8), Scaled(8 + 425), Scaled(8 + 257)}, false);
    Bevel(c, Rect{Scaled(120), Scaled(312), Scaled(120 + 209), Scaled(312 + 153)}, false);
    c.DrawPicture("CDBACK.bmp", Rect{Scaled(384), Scaled(424), Scaled(384) + 32, Scaled(424) + 32});

    const int b = B();
    static const int size[3] = {12, 16, 18}, y[3] = {315, 400, 575};
    static const int x[3][4] = {{128, 183, 230, 283}, {168, 238, 295, 363}, {258, 344, 420, 508}};
    static const char* const names[4] = {"South", "West", "North", "East"};
    c.SetBrushClear(true);
    c.SetFont(MakeFont("Arial", size[b], true, 0xFF0000, true));
    for (int k = 0; k < 4; ++k) c.TextOut(x[b][k], y[b], names[k]);
    c.SetBrushClear(false);
    DrawPrevBoardAuction(c, board);
    DrawPrevBoardHands(c, board);
    DrawPrevBoardSuitSymbols(c);
    DrawPrevBoardVul(c, board);
}

} // namespace kestrix
