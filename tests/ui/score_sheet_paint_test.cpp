// The WE/THEY score sheet as painted: on the table's panel at the end of a
// hand and in the score window, with its lists, lines, entries, totals and
// marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/table_layout.h"
#include "core/state.h"
#include "flow/flow_flags.h"
#include "scoring/chicago.h"
#include "scoring/rubber.h"
#include "scoring/score_pass.h"
#include "core/score_sheet.h"
#include "core/prefs.h"
#include "tests/support/deal_scoring.h"
#include "tests/support/drawing_log.h"
#include "ui/score_sheet_paint.h"
#include "ui/score_window.h"

using namespace kestrix;
using namespace kestrix::testing;

namespace {

using Strings = std::vector<std::string>;

constexpr int kSmallX = 402;  // the panel's x origin in the small layout

// A table of the screen size with the sheet painters and a fresh rubber.
DrawingPlatform& Table(int w, int h)
{
    auto& plat = UseDrawingPlatform(w, h);
    InstallScoreSheetPainters();
    FreshRubber();
    return plat;
}

DrawingPlatform& SmallTable() { return Table(1024, 700); }

// North-South win a rubber 2-0; East-West make one part score.
void PlaySmallRubber()
{
    ScoreResult({.Declarer = 'N', .Level = 4, .Strain = 's', .Tricks = 10});  // 120, game
    ScoreResult({.Declarer = 'E', .Level = 2, .Strain = 'h', .Tricks = 8});   // 60 below
    ScoreResult({.Declarer = 'E', .Level = 3, .Strain = 'c', .Tricks = 8});   // 50 to WE
    ScoreResult({.Declarer = 'N', .Level = 3, .Strain = 't', .Tricks = 10});  // 100, 30 over, rubber
}

DrawnText Text(const DrawingLog& c, const std::string& s)
{
    auto t = c.FindText(s);
    EXPECT_TRUE(t) << "no text " << s;
    return t.value_or(DrawnText{});
}

// Every text lies inside r, judged by the canvas's own text size.
void ExpectTextsInside(DrawingLog& c, const Rect& r)
{
    for (const auto& t : c.texts) {
        c.SetFont(t.Font);
        EXPECT_GE(t.X, r.Left) << t.Text;
        EXPECT_GE(t.Y, r.Top) << t.Text;
        EXPECT_LE(t.X + c.TextWidth(t.Text), r.Right) << t.Text;
        EXPECT_LE(t.Y + c.TextHeight(t.Text), r.Bottom) << t.Text;
    }
}

TEST(ScoreSheetPanel, FreshRubberShowsFrameDividerRuleAndHeadingsOnly)
{
    auto& plat = SmallTable();
    ScoreChangedF = true;
    UpdateScoreSheet();  // nothing to score: no contract
    const DrawingLog& c = plat.back;
    EXPECT_EQ(c.Strings(), (Strings{"WE", "THEY"}));
    EXPECT_EQ(Text(c, "WE").Font.Face, "Times New Roman");
    ASSERT_GE(c.shapes.size(), 2u);
    EXPECT_EQ(c.shapes[0].R, (Rect{392, 47, 618, 407}));
    EXPECT_EQ(c.shapes[0].Brush, 0u);
    EXPECT_EQ(c.shapes[1].R, (Rect{388, 42, 613, 402}));
    EXPECT_EQ(c.shapes[1].Brush, 0xFFFFFFu);
    ASSERT_EQ(c.lines.size(), 2u);  // the divider and the heading rule
    EXPECT_EQ(c.lines[0].X1, kSmallX + 100);
    EXPECT_TRUE(c.HorizontalAt(74));
    EXPECT_FALSE(c.HorizontalAt(185));
    EXPECT_EQ(plat.repaints, 1);
}

TEST(ScoreSheetPanel, SmallRubberEntriesLinesAndTotals)
{
    auto& plat = SmallTable();
    PlaySmallRubber();
    ASSERT_TRUE(IsRubberOver());
    ASSERT_EQ(AboveEntries(1), (std::vector<int>{50, 30, 700}));
    ASSERT_EQ(SideTotal(1), 1000);
    ASSERT_EQ(SideTotal(2), 60);

    plat.back.Clear();
    ScoreChangedF = true;
    PaintSheetOnBackBuffer();
    const DrawingLog& c = plat.back;
    EXPECT_EQ(c.Strings(), (Strings{"50", "30", "700", "WE", "THEY", "120", "100", "60", "1000", "60"}));

    // Above the line: top down from y 77, two-digit values 5 pixels right.
    EXPECT_EQ(c.texts[0].X, kSmallX + 45);
    EXPECT_EQ(c.texts[0].Y, 77);
    EXPECT_EQ(c.texts[1].Y, 86);
    EXPECT_EQ(c.texts[2].X, kSmallX + 40);
    EXPECT_EQ(c.texts[2].Y, 95);
    EXPECT_EQ(c.texts[0].Font.Size, 8);
    // Below the line: one row per game.
    EXPECT_EQ(c.texts[5].X, kSmallX + 42);
    EXPECT_EQ(c.texts[5].Y, 189);
    EXPECT_EQ(c.texts[6].Y, 249);
    EXPECT_EQ(c.texts[7].X, kSmallX + 140);  // THEY's 60, shifted right
    EXPECT_EQ(c.texts[7].Y, 249);
    // The line, both game lines and the double line of a finished rubber.
    for (int y : {185, 245, 305, 365, 367}) EXPECT_TRUE(c.HorizontalAt(y)) << y;
    // Totals by their width.
    EXPECT_EQ(c.texts[8].X, kSmallX + 25);
    EXPECT_EQ(c.texts[8].Y, 373);
    EXPECT_EQ(c.texts[8].Font.Size, 14);
    EXPECT_EQ(c.texts[9].X, kSmallX + 145);
    ExpectTextsInside(plat.back, Rect{388, 42, 613, 402});
}

TEST(ScoreSheetPanel, RubberOverTwoOneBetweenTheLinesInEveryLayout)
{
    // First entries of each game at the documented heights, per layout.
    struct Case {
        int height;
        int x;
        std::vector<int> ys;
    };
    const Case cases[] = {
        {700, 402, {189, 249, 310}},
        {800, 602, {251, 0, 407}},
        {1024, 802, {362, 472, 575}},
    };
    for (const auto& k : cases) {
        auto& plat = Table(1280, k.height);
        ScoreResult({.Declarer = 'N', .Level = 4, .Strain = 'h', .Tricks = 10});  // WE game 1
        ScoreResult({.Declarer = 'E', .Level = 4, .Strain = 's', .Tricks = 10});  // THEY game 2
        ScoreResult({.Declarer = 'S', .Level = 2, .Strain = 'c', .Tricks = 8});   // WE 40 in game 3
        plat.back.Clear();
        ScoreChangedF = true;
        PaintSheetOnBackBuffer();
        std::vector<int> weYs;
        for (const auto& t : plat.back.texts)
            if (t.X == k.x + (k.height == 700 ? 42 : k.height == 800 ? 12 : -18) ||
                t.X == k.x + 5 + (k.height == 700 ? 42 : k.height == 800 ? 12 : -18))
                weYs.push_back(t.Y);
        ASSERT_EQ(RowEntries(1), (std::vector<int>{120}));
        ASSERT_EQ(RowEntries(3), (std::vector<int>{40}));
        ASSERT_EQ(RowEntries(5), (std::vector<int>{120}));
        EXPECT_EQ(weYs.size(), 2u) << k.height;
        if (weYs.size() == 2) {
            EXPECT_EQ(weYs[0], k.ys[0]) << k.height;
            EXPECT_EQ(weYs[1], k.ys[2]) << k.height;
        }
    }
}

TEST(ScoreSheetPanel, TwelveEntriesStartASecondColumnAndNinetyNineAlignsWithHundred)
{
    auto& plat = SmallTable();
    i32 count = 0;
    BidSeat = 1;
    for (int i = 1; i <= 12; ++i) EnterSideBonus(1, i == 1 ? 99 : 100, count);
    ScoreChangedF = true;
    PaintSheetOnBackBuffer();
    std::vector<DrawnText> list;
    for (const auto& t : plat.back.texts)
        if (t.Text == "99" || t.Text == "100") list.push_back(t);
    ASSERT_EQ(list.size(), 12u);
    const int col1 = kSmallX + 40 - 25, col2 = kSmallX + 40 + 20;
    EXPECT_EQ(list[0].X, col1 + 5);  // 99 ends where 100 ends
    EXPECT_EQ(list[1].X, col1);
    EXPECT_EQ(list[10].X, col1);
    EXPECT_EQ(list[10].Y, 77 + 10 * 9);
    EXPECT_EQ(list[11].X, col2);
    EXPECT_EQ(list[11].Y, 77);
}

TEST(ScoreSheetPanel, ManyEntriesShowTheSideTotalInsideTheSheet)
{
    for (int height : {700, 800, 1024}) {
        auto& plat = Table(1280, height);
        i32 count = 0;
        for (int i = 0; i < 34; ++i) EnterSideBonus(1, 50, count);
        for (int i = 0; i < 35; ++i) EnterSideBonus(2, 100, count);
        ScoreChangedF = true;
        PaintSheetOnBackBuffer();
        auto we = plat.back.FindText("TOTAL: 1700");
        auto they = plat.back.FindText("TOTAL: 3500");
        ASSERT_TRUE(we && they) << height;
        EXPECT_TRUE(plat.back.TextsOf("50").empty());
        EXPECT_LT(we->X, ScoreSheetX + 100) << height;  // WE's side of the divider
        EXPECT_GT(they->X, ScoreSheetX + 100) << height;
        ExpectTextsInside(plat.back, plat.back.shapes[1].R);

        // The score window keeps them inside its own area too.
        int w = 0, h = 0;
        ScoreWindowSize(w, h);
        DrawingLog win(w, h);
        PaintScoreWindow(win);
        ASSERT_TRUE(win.FindText("TOTAL: 1700") && win.FindText("TOTAL: 3500")) << height;
        ExpectTextsInside(win, Rect{0, 0, w, h});
    }
}

TEST(ScoreWindowSheet, SmallRubberStaysInsideTheWindowAndScoresNothing)
{
    for (int height : {700, 768, 864, 900, 1080}) {
        Table(1920, height);
        PlaySmallRubber();
        int w = 0, h = 0;
        ScoreWindowSize(w, h);
        const auto above = AboveEntries(1);
        DrawingLog win(w, h);
        for (int i = 0; i < 3; ++i) {
            win.Clear();
            PaintScoreWindow(win);
        }
        EXPECT_EQ(AboveEntries(1), above);
        EXPECT_EQ(SideTotal(1), 1000);
        EXPECT_EQ(win.Strings(), (Strings{"50", "30", "700", "WE", "THEY", "120", "100", "60", "1000", "60"}))
            << height;
        ExpectTextsInside(win, Rect{0, 0, w, h});
        for (const auto& l : win.lines) {
            EXPECT_LE(std::max(l.X1, l.X2), w) << height;
            EXPECT_LE(std::max(l.Y1, l.Y2), h) << height;
        }
        EXPECT_FALSE(ScoreChangedF);
        EXPECT_EQ(ScoreSheetX, 12);
    }
}

TEST(ScoreWindowSheet, SizeByLayout)
{
    struct Case {
        int height;
        bool medium;
        int w, h;
    };
    const Case cases[] = {
        {700, false, 225, 368},
        {767, false, 225, 368},
        {768, false, 290, 480},   // 288 x 471 scaled, widened to the sheet
        {864, false, 324, 529},
        {1080, false, 405, 662},
    };
    for (const auto& k : cases) {
        UseDrawingPlatform(1920, k.height);
        MediumScreen = k.medium;
        int w = 0, h = 0;
        ScoreWindowSize(w, h);
        EXPECT_EQ(w, k.w) << k.height;
        EXPECT_EQ(h, k.h) << k.height;
    }
}

// ---------------------------------------------------------------- marks

std::vector<std::pair<std::string, Rect>> DealMarks(const DrawingLog& c)
{
    std::vector<std::pair<std::string, Rect>> out;
    std::vector<Rect> ovals;
    for (const auto& s : c.shapes)
        if (s.Type == DrawnShape::Kind::Round && s.Brush == 0x00FFFFu) ovals.push_back(s.R);
    size_t i = 0;
    for (const auto& t : c.texts)
        if (t.Text.size() == 1 && t.Text[0] >= '1' && t.Text[0] <= '4' && i < ovals.size())
            out.push_back({t.Text, ovals[i++]});
    return out;
}

TEST(ScoreSheetMarks, ChicagoDealNumbersAtTheirDealersPlaces)
{
    Table(1024, 700);
    Prefs.Chicago = 1;
    ChicagoState.FirstDealer = 3;
    ChicagoState.DealNo = 3;
    DrawingLog win(225, 368);
    PaintScoreWindow(win);
    const auto marks = DealMarks(win);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0], (std::pair<std::string, Rect>{"1", {102, 88, 122, 114}}));  // South
    EXPECT_EQ(marks[1], (std::pair<std::string, Rect>{"2", {66, 58, 86, 85}}));     // West
    EXPECT_EQ(marks[2], (std::pair<std::string, Rect>{"3", {102, 28, 122, 54}}));   // North
    EXPECT_EQ(win.TextsOf("1")[0].X, 12 + 93);
    EXPECT_TRUE(win.TextsOf("WE").empty());  // Chicago: the cross instead of headings
}

TEST(ScoreSheetMarks, FullCycleInTheWindowAt767And768Lines)
{
    struct Case {
        int height;
        Rect places[4];  // North, East, South, West
        int northDigitX;
    };
    const Case cases[] = {
        {767, {{102, 28, 122, 54}, {140, 58, 160, 85}, {102, 88, 122, 114}, {66, 58, 86, 85}}, 12 + 93},
        {768, {{132, 28, 152, 54}, {200, 58, 220, 85}, {132, 88, 152, 114}, {66, 58, 86, 85}}, 42 + 93},
    };
    for (const auto& k : cases) {
        Table(1280, k.height);
        Prefs.Chicago = 1;
        ChicagoState.FirstDealer = 2;  // East deals first: 1 E, 2 S, 3 W, 4 N
        ChicagoState.DealNo = 4;
        DrawingLog win(300, 500);
        PaintScoreWindow(win);
        const auto marks = DealMarks(win);
        ASSERT_EQ(marks.size(), 4u) << k.height;
        EXPECT_EQ(marks[0].second, k.places[1]) << k.height;
        EXPECT_EQ(marks[1].second, k.places[2]) << k.height;
        EXPECT_EQ(marks[2].second, k.places[3]) << k.height;
        EXPECT_EQ(marks[3].second, k.places[0]) << k.height;
        EXPECT_EQ(win.TextsOf("4")[0].X, k.northDigitX) << k.height;
    }
}

TEST(ScoreSheetMarks, LargeWindowAndPanel)
{
    Table(1920, 1080);
    Prefs.Chicago = 1;
    ChicagoState.FirstDealer = 1;
    ChicagoState.DealNo = 2;
    DrawingLog win(405, 662);
    PaintScoreWindow(win);
    auto marks = DealMarks(win);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].second, (Rect{167, 24, 197, 54}));
    EXPECT_EQ(marks[1].second, (Rect{245, 55, 275, 85}));
    EXPECT_EQ(win.TextsOf("2")[0].X, 42 + 211);  // the window's margin raised by 30

    auto& plat = static_cast<DrawingPlatform&>(Plat());
    ScoreChangedF = true;
    PaintSheetOnBackBuffer();
    marks = DealMarks(plat.back);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].second, (Rect{802 + 70, 79, 802 + 122, 135}));
    EXPECT_EQ(marks[1].second, (Rect{802 + 171, 134, 802 + 223, 190}));
    EXPECT_EQ(plat.back.TextsOf("1")[0].Font.Size, 24);
}

TEST(ScoreSheetMarks, OutOfRangeCycleDrawsNoDealMark)
{
    for (auto [first, deal] : {std::pair{0, 1}, {5, 2}, {1, 0}, {2, 5}}) {
        Table(1024, 700);
        Prefs.Chicago = 1;
        ChicagoState.FirstDealer = first;
        ChicagoState.DealNo = deal;
        DrawingLog win(225, 368);
        PaintScoreWindow(win);
        EXPECT_TRUE(DealMarks(win).empty()) << first << " " << deal;
    }
}

TEST(ScoreSheetMarks, WindowVulDiscsFollowTheOption)
{
    Table(1024, 800);
    Prefs.Chicago = 1;
    ChicagoState.FirstDealer = 1;
    ChicagoState.DealNo = 4;
    Auction.VulNS = Auction.VulEW = true;  // fourth deal: both vulnerable
    ScoreWindowShownF = true;
    DrawingLog win(290, 480);
    PaintScoreWindow(win);
    const auto vs = win.TextsOf("V");
    ASSERT_EQ(vs.size(), 2u);
    EXPECT_EQ(vs[0].X, 38);
    EXPECT_EQ(vs[1].X, 244);
    EXPECT_EQ(vs[0].Font.Colour, 0x000080u);
    EXPECT_TRUE(Auction.VulNS && Auction.VulEW);
    EXPECT_EQ(DealMarks(win).size(), 4u);

    Prefs.ShowTricksF = 0;
    win.Clear();
    PaintScoreWindow(win);
    EXPECT_TRUE(win.TextsOf("V").empty());
    EXPECT_EQ(DealMarks(win).size(), 4u);  // the deal numbers stay
}

TEST(ScoreSheetMarks, RubberWindowDiscFromTheScore)
{
    Table(1024, 700);
    ScoreResult({.Declarer = 'W', .Level = 3, .Strain = 't', .Tricks = 9});  // THEY game
    Auction.VulEW = false;  // stale byte: the window brings it up to date
    ScoreWindowShownF = true;
    DrawingLog win(225, 368);
    PaintScoreWindow(win);
    ASSERT_EQ(win.TextsOf("V").size(), 1u);
    EXPECT_EQ(win.TextsOf("V")[0].X, 201);
    EXPECT_TRUE(Auction.VulEW);
}

TEST(ScoreWindowSheet, ReplayedBoardShowsOnlyTheMarks)
{
    Table(1024, 700);
    PlaySmallRubber();
    ReplayBoardF = true;
    Auction.VulNS = true;
    Auction.VulEW = false;
    ScoreWindowShownF = true;
    DrawingLog win(225, 368);
    PaintScoreWindow(win);
    EXPECT_EQ(win.Strings(), (Strings{"V"}));
}

} // namespace
