#include "ui/score_sheet_paint.h"
#include "ui/back_buffer.h"

#include <algorithm>
#include <string>

#include "platform/platform.h"
#include "scoring/chicago.h"
#include "scoring/rubber.h"
#include "scoring/score_pass.h"
#include "core/score_sheet.h"
#include "core/prefs.h"
#include "ui/table_layout.h"
#include "ui/vulnerability_marks.h"

namespace kestrix {

Canvas* ScoreWindowCanvas = nullptr;
bool ScoreWindowShownF = false;
void (*ScoreWindowInvalidate)() = nullptr;

namespace {

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kDarkRed = 0x0000AA;
constexpr Color kYellow = 0x00FFFF;

int B() { return static_cast<int>(LayoutBand()); }

// The canvas the sheet goes on: the back buffer's panel or the window.
Canvas* SheetCanvas()
{
    if (ScoreChangedF) return &Plat().BackBuffer();
    return ScoreWindowCanvas;
}

void SetFont(Canvas& c, const char* face, int size, Color colour = kBlack) { SetBoldFont(c, face, size, colour); }

void Pen(Canvas& c, int width, Color colour = kBlack)
{
    c.SetPenWidth(width);
    c.SetPenColor(colour);
}

void HLine(Canvas& c, int y, int x1, int x2) { c.Line(x1, y, x2, y); }

int Digits(i32 v)
{
    int n = 1;
    for (i32 a = v < 0 ? -v : v; a >= 10; a /= 10) ++n;
    return n;
}

// A score figure: two-digit values stand 5 pixels right and four-digit ones
// 5 pixels left, so that a column lines up on its last digit.
void Number(Canvas& c, int x, int y, i32 v)
{
    if (v <= 99) x += 5;
    else if (v >= 1000 && v <= 9999) x -= 5;
    c.TextOut(x, y, std::to_string(v));
}

// x of a total: given for 3 and 4 digits (and 2 for THEY); other widths step
// by about one digit of the font.
int TotalX(i32 v, int x2, int x3, int x4, int size)
{
    const int digit = size * 3 / 4;
    switch (Digits(v)) {
    case 1: return x2 + digit;
    case 2: return x2;
    case 3: return x3;
    case 4: return x4;
    default: return x4 - (Digits(v) - 4) * digit;
    }
}

// ---------------------------------------------------------------- lists

struct ListPlace {
    int size;
    int weX, theyX;  // one-column x of a three-digit value, from X
    int firstY, firstYChicago, step;
    int totalSize;
    int weTotalX, theyTotalX;  // where "TOTAL: " stands, from X
};

// [window?][band]
const ListPlace kListPlaces[2][3] = {
    {
        {8, 40, 140, 77, 177, 9, 12, -8, 106},
        {10, 10, 160, 77, 177, 14, 12, -40, 106},
        {14, -20, 180, 97, 277, 19, 12, -80, 106},
    },
    {
        {8, 47, 140, 34, 134, 9, 10, 4, 104},
        {10, 57, 180, 34, 134, 14, 12, 4, 134},
        {12, 77, 230, 54, 154, 19, 12, 8, 178},
    },
};

const int kWeColumns[2][3] = {{-25, 20, 0}, {-46, 20, 39}};
const int kTheyColumns[2][3] = {{-15, 15, 0}, {-25, 15, 55}};

// The above-the-line entries of one side, top down in list order, in up to
// three columns of eleven. With more than 33 entries only the side's total
// is shown, inside the side's own column.
void PaintList(Canvas& c, bool window, int side, const TScoreNode* head, i32 count)
{
    const ListPlace& p = kListPlaces[window ? 1 : 0][B()];
    const int X = ScoreSheetX;
    const int y0 = Prefs.Chicago ? p.firstYChicago : p.firstY;
    if (count >= 34) {
        SetFont(c, "Arial", p.totalSize);
        const i32 total = AboveLineTotals[side == 1 ? 0 : 1];
        c.TextOut(X + (side == 1 ? p.weTotalX : p.theyTotalX), y0, "TOTAL: " + std::to_string(total));
        return;
    }
    SetFont(c, "Arial", p.size);
    const int x1 = X + (side == 1 ? p.weX : p.theyX);
    const int columns = count <= 11 ? 1 : count <= 22 ? 2 : 3;
    int n = 0;
    for (const TScoreNode* e = head ? head->Next.get() : nullptr; e; e = e->Next.get(), ++n) {
        const int col = n / 11;
        if (col >= columns) break;
        int x = x1;
        if (columns > 1) x += (side == 1 ? kWeColumns : kTheyColumns)[columns - 2][col];
        Number(c, x, y0 + (n % 11) * p.step, e->Points);
    }
}

void PaintWeList(Canvas& c, bool window) { PaintList(c, window, 1, AboveLineNS.get(), AboveLineCountNS); }
void PaintTheyList(Canvas& c, bool window) { PaintList(c, window, 2, AboveLineEW.get(), AboveLineCountEW); }

// ---------------------------------------------------------------- lines

bool HasFirst(i32 row) { return SlotPoints(row, 1) != 0; }

bool LineDue()
{
    return HasFirst(1) || HasFirst(4) || RowTotal(1) >= 100 || RowTotal(4) >= 100 || Game2F || Game3F;
}
bool FirstGameLineDue()
{
    return Game2F || Game3F || HasFirst(2) || HasFirst(5) || RowTotal(2) >= 100 || RowTotal(5) >= 100 ||
           SlotPoints(4, 1) >= 100;
}
bool SecondGameLineDue()
{
    return RubberDoneF || Game3F || RowTotal(2) >= 100 || RowTotal(5) >= 100 || RowTotal(3) > 0 ||
           RowTotal(6) > 0;
}
bool DoubleLineDue() { return RubberDoneF || (RowTotal(2) >= 100 && RowTotal(5) >= 100 && GameWonF); }

void Headings(Canvas& c, int size, int weX, int weY, int theyX, int theyY)
{
    SetFont(c, "Times New Roman", size);
    c.TextOut(weX, weY, "WE");
    c.TextOut(theyX, theyY, "THEY");
}

void PaintRubberLinesOnBackBuffer(Canvas& c)
{
    const int X = ScoreSheetX;
    const int b = B();
    static const int kDividerEnd[3] = {389, 519, 729};
    static const int kRuleY[3] = {74, 74, 89};
    static const int kRule[3][2] = {{10, 190}, {-40, 240}, {-90, 280}};
    static const int kLine[3][2] = {{10, 190}, {-30, 230}, {-80, 260}};
    static const int kLineY[3] = {185, 245, 357};
    static const int kFirstY[3] = {245, 325, 465};
    static const int kSecondY[3] = {305, 405, 573};
    static const int kDoubleY[3][2] = {{365, 367}, {477, 481}, {683, 687}};
    static const int kDouble[3][2] = {{10, 190}, {-40, 240}, {-80, 260}};

    Pen(c, 2);
    c.Line(X + 100, 59, X + 100, kDividerEnd[b]);
    HLine(c, kRuleY[b], X + kRule[b][0], X + kRule[b][1]);
    if (b == 0) Headings(c, 14, X + 30, 50, X + 120, 50);
    else if (b == 1) Headings(c, 18, X, 47, X + 140, 47);
    else Headings(c, 24, X - 30, 47, X + 150, 47);

    Pen(c, 1);
    if (LineDue()) HLine(c, kLineY[b], X + kLine[b][0], X + kLine[b][1]);
    if (FirstGameLineDue()) HLine(c, kFirstY[b], X + kLine[b][0], X + kLine[b][1]);
    if (SecondGameLineDue()) {
        if (b == 2) {
            Pen(c, 2);
            HLine(c, kSecondY[b], X - 80, X + 280);
            Pen(c, 1);
        } else {
            HLine(c, kSecondY[b], X + kLine[b][0], X + kLine[b][1]);
        }
    }
    if (DoubleLineDue()) {
        if (b == 0) Pen(c, 1);
        else Pen(c, 3, kDarkRed);
        HLine(c, kDoubleY[b][0], X + kDouble[b][0], X + kDouble[b][1]);
        HLine(c, kDoubleY[b][1], X + kDouble[b][0], X + kDouble[b][1]);
    }
    Pen(c, 1);
}

void PaintChicagoLinesOnBackBuffer(Canvas& c)
{
    const int X = ScoreSheetX;
    switch (B()) {
    case 0:
        Pen(c, 2);
        c.Line(X + 15, 59, X + 190, 167);
        c.Line(X + 190, 59, X + 15, 165);
        Pen(c, 1);
        c.Line(X + 100, 179, X + 100, 389);
        HLine(c, 305, X + 10, X + 190);
        break;
    case 1:
        Pen(c, 2);
        c.Line(X - 40, 59, X + 240, 167);
        c.Line(X + 240, 59, X - 40, 165);
        Pen(c, 1);
        c.Line(X + 100, 179, X + 100, 519);
        HLine(c, 405, X - 30, X + 230);
        break;
    default:
        Pen(c, 3);
        c.Line(X - 100, 61, X + 290, 267);
        c.Line(X + 290, 61, X - 100, 265);
        c.Line(X + 95, 279, X + 95, 729);
        Pen(c, 2);
        HLine(c, 573, X - 80, X + 280);
        break;
    }
    Pen(c, 1);
    DrawChicagoDealMarks();
}

// The score window: the same elements in a layout of its own.
struct WindowPlace {
    int headSize, weX, theyX, headY;
    int dividerX, dividerTop, dividerEnd;  // dividerX from X unless absolute
    bool dividerAbsolute;
    int ruleY;
    int left, right;  // x range of the rules and lines, from X
    int lineY, firstY, secondY, doubleY1, doubleY2;
    // below the line
    int entryY, gameSpan, entryStep, weEntryX, theyEntryX, theyRowShift;
    int totalSize, totalY, weTotalX, theyTotalX;
    // Chicago
    Rect cross;
    int chicagoDividerTop, chicagoLineY, chicagoEntryY;
};

const WindowPlace kWindowPlaces[3] = {
    {12, 52, 142, 10, 100, 17, 347, false, 32, 10, 190, 143, 203, 263, 323, 325,
     147, 60, 10, 42, 135, 10, 12, 331, 72, 182, {27, 17, 202, 125}, 129, 263, 265},
    {16, 62, 172, 10, 130, 17, 447, false, 32, 10, 250, 203, 283, 363, 423, 426,
     207, 80, 14, 57, 175, 0, 16, 451, 86, 236, {27, 17, 262, 125}, 129, 363, 365},
    {20, 80, 220, 15, 180, 21, 559, true, 47, 8, 328, 263, 363, 463, 543, 547,
     264, 100, 19, 77, 228, 0, 20, 555, 110, 290, {30, 21, 330, 145}, 149, 463, 465},
};

int WindowDividerX(const WindowPlace& w) { return w.dividerAbsolute ? w.dividerX : ScoreSheetX + w.dividerX; }

void PaintLinesOnWindow(Canvas& c)
{
    const WindowPlace& w = kWindowPlaces[B()];
    const int X = ScoreSheetX;
    const int dx = WindowDividerX(w);
    if (Prefs.Chicago) {
        Pen(c, 2);
        c.Line(w.cross.Left, w.cross.Top, w.cross.Right, w.cross.Bottom);
        c.Line(w.cross.Right, w.cross.Top, w.cross.Left, w.cross.Bottom - 2);
        Pen(c, 1);
        c.Line(dx, w.chicagoDividerTop, dx, w.dividerEnd);
        HLine(c, w.chicagoLineY, X + w.left, X + w.right);
        // The deal marks stand 30 pixels further right from 768 lines on.
        const i32 saved = ScoreSheetX;
        if (Plat().ScreenHeight() >= 768) ScoreSheetX += 30;
        DrawChicagoDealMarks();
        ScoreSheetX = saved;
        return;
    }
    Headings(c, w.headSize, w.weX, w.headY, w.theyX, w.headY);
    Pen(c, 1);
    c.Line(dx, w.dividerTop, dx, w.dividerEnd);
    Pen(c, 2);
    HLine(c, w.ruleY, X + w.left, X + w.right);
    Pen(c, 1);
    if (LineDue()) HLine(c, w.lineY, X + w.left, X + w.right);
    if (FirstGameLineDue()) HLine(c, w.firstY, X + w.left, X + w.right);
    if (SecondGameLineDue()) HLine(c, w.secondY, X + w.left, X + w.right);
    if (DoubleLineDue()) {
        HLine(c, w.doubleY1, X + w.left, X + w.right);
        HLine(c, w.doubleY2, X + w.left, X + w.right);
    }
}

// ---------------------------------------------------------------- below the line

// The game band a slot is drawn in: its row's game, or the next one when
// the scoring moved the entry down (a line offset of 50).
int SlotBand(i32 row, i32 game, i32 k, int& lineY)
{
    lineY = SlotLineY(row, k);
    if (lineY >= 100) return game;
    lineY = 137 + 10 * (k - 1);
    return game < 3 ? game + 1 : 3;
}

i32 SideTotal(int side)
{
    const i32 above = AboveLineTotals[side == 1 ? 0 : 1];
    if (Prefs.Chicago) return above + RowTotal(side == 1 ? 3 : 6);
    const i32 first = side == 1 ? 1 : 4;
    return above + RowTotal(first) + RowTotal(first + 1) + RowTotal(first + 2);
}

void PaintRubberEntriesOnBackBuffer(Canvas& c)
{
    const int X = ScoreSheetX;
    const int b = B();
    static const int kSize[3] = {8, 10, 14};
    static const int kWeX[3] = {42, 12, -18};
    static const int kTheyX[3] = {135, 155, 175};
    static const int kBase[3][3] = {{57, 57, 57}, {119, 134, 149}, {230, 270, 310}};
    SetFont(c, "Arial", kSize[b]);
    for (int side = 1; side <= 2; ++side) {
        const int x = X + (side == 1 ? kWeX[b] : kTheyX[b]);
        int R = -5;
        for (i32 game = 1; game <= 3; ++game) {
            const i32 row = (side == 1 ? 0 : 3) + game;
            int base = kBase[b][game - 1];
            bool first = true;
            for (i32 k = 1; k <= 5; ++k) {
                const i32 points = SlotPoints(row, k);
                if (points == 0) continue;
                if (b == 2) {
                    if (!first) base += 10;
                    else if (game == 2) base += 10;
                    else if (game == 3) base += side == 1 ? 12 : 10;
                }
                int lineY = SlotLineY(row, k);
                int shift = 0;
                if (lineY < 100) {
                    // An entry the scoring moved down stands one game lower.
                    lineY = 137 + 10 * (k - 1);
                    shift = 60;
                }
                Number(c, x, base + lineY + R + shift, points);
                if (b == 1) R += 5;
                first = false;
            }
            R += 60;
        }
    }
}

void PaintChicagoEntriesOnBackBuffer(Canvas& c)
{
    const int X = ScoreSheetX;
    const int b = B();
    static const int kSize[3] = {8, 10, 14};
    static const int kWeX[3] = {42, 12, -18};
    static const int kTheyX[3] = {135, 155, 175};
    static const int kC[3] = {167, 270, 445};
    static const int kGrow[3] = {0, 5, 10};
    SetFont(c, "Arial", kSize[b]);
    for (int side = 1; side <= 2; ++side) {
        const i32 row = side == 1 ? 3 : 6;
        const int x = X + (side == 1 ? kWeX[b] : kTheyX[b]);
        int drawn = 0;
        for (i32 k = 1; k <= 4; ++k) {
            const i32 points = SlotPoints(row, k);
            if (points == 0) continue;
            Number(c, x, kC[b] + SlotLineY(row, k) + kGrow[b] * drawn, points);
            ++drawn;
        }
    }
}

void PaintTotalsOnBackBuffer(Canvas& c)
{
    if (!IsRubberOver()) return;
    const int X = ScoreSheetX;
    const int b = B();
    const i32 we = SideTotal(1), they = SideTotal(2);
    if (Prefs.Chicago) {
        static const int kPen[3] = {2, 3, 4};
        static const int kY[3][2] = {{362, 366}, {481, 486}, {671, 678}};
        static const int kX[3][2] = {{5, 190}, {-25, 235}, {-55, 265}};
        Pen(c, kPen[b], kDarkRed);
        HLine(c, kY[b][0], X + kX[b][0], X + kX[b][1]);
        HLine(c, kY[b][1], X + kX[b][0], X + kX[b][1]);
        Pen(c, 1);
        static const int kSize[3] = {14, 14, 24};
        static const int kTextY[3] = {372, 495, 690};
        static const int kWe[3][2] = {{35, 25}, {15, 5}, {-25, -35}};
        static const int kThey[3][3] = {{155, 140, 105}, {155, 145, 115}, {165, 155, 125}};
        SetFont(c, "Arial", kSize[b]);
        c.TextOut(TotalX(we, X + kWe[b][0] + 10, X + kWe[b][0], X + kWe[b][1], kSize[b]), kTextY[b],
                  std::to_string(we));
        c.TextOut(TotalX(they, X + kThey[b][0], X + kThey[b][1], X + kThey[b][2], kSize[b]), kTextY[b],
                  std::to_string(they));
        return;
    }
    static const int kSize[3] = {14, 16, 24};
    static const int kTextY[3] = {373, 495, 698};
    static const int kWe[3][2] = {{35, 25}, {5, -5}, {-15, -25}};
    static const int kThey[3][3] = {{145, 135, 105}, {175, 155, 115}, {185, 165, 125}};
    SetFont(c, "Arial", kSize[b]);
    c.TextOut(TotalX(we, X + kWe[b][0] + 10, X + kWe[b][0], X + kWe[b][1], kSize[b]), kTextY[b],
              std::to_string(we));
    c.TextOut(TotalX(they, X + kThey[b][0], X + kThey[b][1], X + kThey[b][2], kSize[b]), kTextY[b],
              std::to_string(they));
}

void PaintEntriesOnWindow(Canvas& c)
{
    const WindowPlace& w = kWindowPlaces[B()];
    const ListPlace& lp = kListPlaces[1][B()];
    const int X = ScoreSheetX;
    SetFont(c, "Arial", lp.size);
    if (Prefs.Chicago) {
        for (int side = 1; side <= 2; ++side) {
            const i32 row = side == 1 ? 3 : 6;
            const int x = X + (side == 1 ? w.weEntryX : w.theyEntryX);
            for (i32 k = 1; k <= 4; ++k) {
                const i32 points = SlotPoints(row, k);
                if (points == 0) continue;
                const int off = (SlotLineY(row, k) - 138) * w.entryStep / 10;
                Number(c, x, w.chicagoEntryY + (off > 0 ? off : 0), points);
            }
        }
        return;
    }
    for (int side = 1; side <= 2; ++side) {
        for (i32 game = 1; game <= 3; ++game) {
            const i32 row = (side == 1 ? 0 : 3) + game;
            for (i32 k = 1; k <= 5; ++k) {
                const i32 points = SlotPoints(row, k);
                if (points == 0) continue;
                int lineY = 0;
                const int band = SlotBand(row, game, k, lineY);
                int x = X + w.weEntryX;
                if (side == 2) x = X + w.theyEntryX + (band - 1) * w.theyRowShift;
                const int off = (lineY - 137) * w.entryStep / 10;
                Number(c, x, w.entryY + (band - 1) * w.gameSpan + (off > 0 ? off : 0), points);
            }
        }
    }
    if (!IsRubberOver()) return;
    Pen(c, 1);
    const i32 we = SideTotal(1), they = SideTotal(2);
    SetFont(c, "Arial", w.totalSize);
    // Each total ends where a three-digit one would, short of the divider
    // and of the end of the lines.
    const int three = c.TextWidth("000");
    const int weEnd = std::min(X + w.weTotalX + three, WindowDividerX(w) - 3);
    const int theyEnd = std::min(X + w.theyTotalX + three, std::min(X + w.right, c.Width() - 4));
    const std::string weText = std::to_string(we), theyText = std::to_string(they);
    c.TextOut(weEnd - c.TextWidth(weText), w.totalY, weText);
    c.TextOut(theyEnd - c.TextWidth(theyText), w.totalY, theyText);
}

} // namespace

// ---------------------------------------------------------------- the two sheets

namespace {

const Rect kShadow[3] = {{392, 47, 618, 407}, {542, 47, 873, 547}, {692, 47, 1123, 755}};
const Rect kSheet[3] = {{388, 42, 613, 402}, {534, 39, 865, 539}, {684, 39, 1115, 747}};

} // namespace

Rect ScoreSheetArea()
{
    const Rect& shadow = kShadow[B()];
    const Rect& sheet = kSheet[B()];
    return Rect{std::min(shadow.Left, sheet.Left), std::min(shadow.Top, sheet.Top), std::max(shadow.Right, sheet.Right),
                std::max(shadow.Bottom, sheet.Bottom)};
}

void PaintSheetOnBackBuffer()
{
    Canvas& c = Plat().BackBuffer();
    static const int kX[3] = {402, 602, 802};
    const int b = B();
    c.SetBrushPattern("");
    c.SetBrushClear(false);
    c.SetBrushColor(kBlack);
    c.FillRect(kShadow[b]);
    c.SetBrushColor(kWhite);
    c.FillRect(kSheet[b]);
    ScoreSheetX = kX[b];

    PaintWeList(c, false);
    PaintTheyList(c, false);
    if (Prefs.Chicago) {
        PaintChicagoLinesOnBackBuffer(c);
        PaintChicagoEntriesOnBackBuffer(c);
    } else {
        PaintRubberLinesOnBackBuffer(c);
        PaintRubberEntriesOnBackBuffer(c);
    }
    PaintTotalsOnBackBuffer(c);
    Pen(c, 1);
    ScoreSheetX = kX[b];
    Plat().RepaintFromBackBuffer();
}

void PaintSheetOnScoreWindow()
{
    if (!ScoreWindowCanvas) return;
    Canvas& c = *ScoreWindowCanvas;
    ScoreSheetX = 12;
    PaintWeList(c, true);
    PaintTheyList(c, true);
    PaintLinesOnWindow(c);
    PaintEntriesOnWindow(c);
    Pen(c, 1);
}

// ---------------------------------------------------------------- marks

void DrawChicagoDealMarks()
{
    Canvas* c = SheetCanvas();
    if (!c) return;
    const bool panel = ScoreChangedF;
    const int b = B();
    SetFont(*c, "Arial", panel && b == 2 ? 24 : 18, kDarkRed);
    c->SetBrushPattern("");
    c->SetBrushClear(false);
    c->SetBrushColor(kYellow);
    const i32 first = ChicagoState.FirstDealer, dealNo = ChicagoState.DealNo;
    if (first < 1 || first > 4 || dealNo < 1 || dealNo > 4) return;

    struct Mark {
        Rect oval;  // window: fixed; panel: from X
        int dx, dy;  // digit, from X
    };
    // [band][place 1..4 = North, East, South, West]
    static const Mark kWindow[3][4] = {
        {{{102, 28, 122, 54}, 93, 27}, {{140, 58, 160, 85}, 131, 57}, {{102, 88, 122, 114}, 93, 87},
         {{66, 58, 86, 85}, 58, 56}},
        {{{132, 28, 152, 54}, 93, 27}, {{200, 58, 220, 85}, 161, 57}, {{132, 88, 152, 114}, 93, 87},
         {{66, 58, 86, 85}, 28, 56}},
        {{{167, 24, 197, 54}, 133, 24}, {{245, 55, 275, 85}, 211, 56}, {{167, 89, 197, 119}, 133, 89},
         {{81, 55, 111, 85}, 48, 56}},
    };
    static const Mark kPanel[3][4] = {
        {{{90, 64, 112, 100}, 95, 68}, {{131, 94, 154, 132}, 136, 99}, {{90, 126, 112, 162}, 94, 129},
         {{51, 94, 74, 132}, 56, 98}},
        {{{90, 64, 112, 100}, 95, 68}, {{161, 94, 184, 132}, 166, 99}, {{90, 126, 112, 162}, 94, 129},
         {{21, 94, 44, 132}, 26, 98}},
        {{{70, 79, 122, 135}, 87, 89}, {{171, 134, 223, 190}, 186, 143}, {{70, 196, 122, 252}, 86, 205},
         {{-36, 134, 16, 190}, -18, 143}},
    };
    const int X = ScoreSheetX;
    for (i32 k = 1; k <= dealNo; ++k) {
        const i32 dealer = (first - 1 + k - 1) % 4 + 1;
        const Mark& m = (panel ? kPanel : kWindow)[b][dealer - 1];
        if (panel) {
            const Rect r{X + m.oval.Left, m.oval.Top, X + m.oval.Right, m.oval.Bottom};
            DrawDisc(*c, r.Left, r.Top, r.Right, r.Bottom);
        } else {
            c->RoundRect(m.oval, 26, 26);
        }
        c->TextOut(X + m.dx, m.dy, std::to_string(k));
    }
}

void DrawScoreVulMark()
{
    if (!ScoreWindowCanvas) return;
    // The large layout's discs stand above its own two columns.
    static const TVulDiscPlace kPlaces[3] = {
        {8, {14, 9, 32, 27}, 20, 11, {195, 9, 213, 27}, 201, 11},
        {10, {34, 11, 52, 30}, 38, 13, {240, 12, 258, 30}, 244, 14},
        {12, {44, 14, 68, 38}, 50, 17, {296, 14, 320, 38}, 302, 17},
    };
    DrawVulDisc(*ScoreWindowCanvas, kPlaces[B()]);
}

void DrawScoreVulMarks()
{
    MarkVulnerableSides(false, &DrawScoreVulMark);
    // Asked for outside the window's own paint: the window repaints itself,
    // marks included.
    if (!ScoreWindowCanvas && ScoreWindowInvalidate) ScoreWindowInvalidate();
}

void InstallScoreSheetPainters()
{
    ScoreSheetHooks.PaintOnBackBuffer = &PaintSheetOnBackBuffer;
    ScoreSheetHooks.PaintOnScoreWindow = &PaintSheetOnScoreWindow;
    ScoreSheetHooks.DrawScoreWindowMarks = &DrawScoreVulMarks;
    ScoreSheetHooks.ScoreWindowShown = [] { return ScoreWindowShownF; };
    ScoreSheetHooks.InvalidateScoreWindow = [] {
        if (ScoreWindowInvalidate) ScoreWindowInvalidate();
    };
}

} // namespace kestrix
