// The views laid over the table (the opponents' and partner's dealt hands,
// the cards still held) and the pictures of the Review Tricks and Previous
// Board windows, in the three layouts: where the painters put the cards and
// glyphs, and what they leave in the game state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/deal_flags.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/predicates/played_cards.h"
#include "tests/support/drawing_log.h"
#include "tests/support/hands.h"
#include "tests/support/play_hands.h"
#include "ui/current_hand_view.h"
#include "ui/hand_view.h"
#include "ui/play_drawing.h"
#include "ui/play_prompts.h"
#include "ui/prev_board.h"
#include "ui/rich_text.h"
#include "ui/table_layout.h"
#include "ui/trick_review.h"
#include "ui/user_call_state.h"
#include "tests/support/build_paths.h"

using namespace kestrix;
using kestrix::testing::DrawingLog;
using kestrix::testing::DrawingPlatform;
using kestrix::testing::UseDrawingPlatform;

namespace {

struct Screen {
    int W, H;
};
const Screen kScreens[3] = {{800, 600}, {1024, 768}, {1280, 1024}};

bool HasTextAt(const DrawingLog& log, const std::string& s, int x, int y)
{
    for (const auto& t : log.texts)
        if (t.Text == s && t.X == x && t.Y == y) return true;
    return false;
}

} // namespace

TEST(HandView, OpponentsViewLaysBothDealtHandsOutInTheLayoutsRows)
{
    // Outline tops and bottoms of the top and middle rows and the last
    // card's right edge (top, middle), by layout.
    const int topY[3] = {18, 17, 15}, topB[3] = {112, 186, 299};
    const int midY[3] = {125, 221, 361}, midB[3] = {219, 390, 645};
    const int lastTop[3] = {348, 540, 732}, lastMid[3] = {348, 540, 731};
    const Rect panel[3] = {{10, 5, 377, 242}, {10, 2, 570, 442}, {10, 2, 760, 702}};
    for (int b = 0; b < 3; ++b) {
        DrawingPlatform& p = UseDrawingPlatform(kScreens[b].W, kScreens[b].H);
        test::SetDealtHandSHCD(kEast, "AKQJT98765432...");
        test::SetDealtHandSHCD(kWest, ".AKQJT98765432..");
        Prefs.ShowHCP = 0;
        InputErrCount = 5;
        ShowHandView(2);
        EXPECT_TRUE(HandsMenuUsed);
        EXPECT_TRUE(HandsShown);
        EXPECT_FALSE(NormalHandView);
        EXPECT_EQ(EvalSeat, kWest);
        EXPECT_EQ(DealCardIdx, 13);
        EXPECT_EQ(InputErrCount, 0);
        ASSERT_FALSE(p.window.shapes.empty());
        EXPECT_EQ(p.window.shapes.front().R, panel[b]) << b;
        EXPECT_EQ(p.window.shapes.front().Brush, 0x00FFFFu);
        for (i32 k = 1; k <= 13; ++k) {
            EXPECT_TRUE(DealtHands[kEast][k].DrawnF);
            EXPECT_EQ(DealtHands[kEast][k].Top, topY[b]) << b << " " << k;
            EXPECT_EQ(DealtHands[kEast][k].Bottom, topB[b]);
            EXPECT_EQ(DealtHands[kWest][k].Top, midY[b]);
            EXPECT_EQ(DealtHands[kWest][k].Bottom, midB[b]);
        }
        EXPECT_EQ(DealtHands[kEast][13].Right, lastTop[b]);
        EXPECT_EQ(DealtHands[kWest][13].Right, lastMid[b]);
        EXPECT_TRUE(p.window.FindText(kViewContinuePrompt).has_value());
        HandsMenuUsed = HandsShown = false;
    }
}

TEST(HandView, FacesSitAtTheirPlacesWithTheFewCardsThatDiffer)
{
    struct Case {
        int Band;
        const char* East;  // East's hand; its first card is examined
        i32 Seat;
        std::string Glyph;
        int Dx, Dy;  // the glyph's cell from the face origin
    };
    // Small layout face origin = the outline corner; medium top row +(2,1);
    // large middle row +(1,2).
    const Case cases[] = {
        {0, "2............", kEast, "2", 3, 3},
        {0, "2............", kEast, "@", 46, 70},
        {1, "3............", kEast, "z", 40, 58},  // the three's upright middle pip
    };
    for (const Case& c : cases) {
        DrawingPlatform& p = UseDrawingPlatform(kScreens[c.Band].W, kScreens[c.Band].H);
        test::SetDealtHandSHCD(kEast, c.East);
        EvalSeat = c.Seat;
        DealCardIdx = 1;
        DealtHands[c.Seat][1].DrawnF = true;
        HandsShown = true;
        NormalHandView = false;
        DrawViewCard();
        const TCardRec& card = DealtHands[c.Seat][1];
        static const int ox[3] = {0, 2, 4}, oy[3] = {0, 1, 3};
        EXPECT_TRUE(HasTextAt(p.window, c.Glyph, card.Left + ox[c.Band] + c.Dx, card.Top + oy[c.Band] + c.Dy))
            << c.Band << " " << c.Glyph;
    }

    // The large layout's three: top pip upright, middle and bottom turned.
    DrawingPlatform& p = UseDrawingPlatform(1280, 1024);
    test::SetDealtHandSHCD(kNorth, "3............");
    EvalSeat = kNorth;
    DealCardIdx = 1;
    DealtHands[kNorth][1].DrawnF = true;
    HandsShown = true;
    DrawViewCard();
    const TCardRec& three = DealtHands[kNorth][1];
    const int fx = three.Left + 4, fy = three.Top + 3;
    EXPECT_TRUE(HasTextAt(p.window, "z", fx + 70, fy + 35));
    EXPECT_TRUE(HasTextAt(p.window, "x", fx + 70, fy + 105));
    EXPECT_TRUE(HasTextAt(p.window, "x", fx + 70, fy + 174));

    // The ace of diamonds' centre pip moves; the ace of spades has none.
    DrawingPlatform& s = UseDrawingPlatform(800, 600);
    test::SetDealtHandSHCD(kNorth, "A...A");
    DealtHands[kNorth][1].DrawnF = DealtHands[kNorth][2].DrawnF = true;
    HandsShown = true;
    EvalSeat = kNorth;
    for (DealCardIdx = 1; DealCardIdx <= 2; ++DealCardIdx) DrawViewCard();
    const TCardRec& diamondAce = DealtHands[kNorth][2];
    EXPECT_EQ(diamondAce.Suit, kDiamonds);
    EXPECT_TRUE(HasTextAt(s.window, "/", diamondAce.Left + 20, diamondAce.Top + 29));
    const TCardRec& spadeAce = DealtHands[kNorth][1];
    for (const auto& t : s.window.texts)
        if (t.X == spadeAce.Left + 20 && t.Y == spadeAce.Top + 31) ADD_FAILURE() << "a centre pip on the ace of spades";
}

TEST(HandView, PartnersViewShowsNorthOverTheUsersWholeDealtHandWithThePoints)
{
    DrawingPlatform& p = UseDrawingPlatform(800, 600);
    test::SetDealtHandSHCD(kNorth, "AKQ2.K432.Q432.5");
    test::SetDealtHandSHCD(kSouth, "J543.AQJ5.K5.AK2");
    PointsOf(PointKind::HCP, kNorth) = 16;
    PointsOf(PointKind::HCP, kSouth) = 9;
    Prefs.ShowHCP = 1;
    ShowHandView(1);
    EXPECT_EQ(DealtHands[kNorth][1].Top, 18);
    EXPECT_EQ(DealtHands[kSouth][1].Top, 125);
    // Two digits start further left; one digit at the layout's place.
    EXPECT_TRUE(HasTextAt(p.window, "16", 15, 9));
    EXPECT_TRUE(HasTextAt(p.window, "9", 20, 213));
    EXPECT_EQ(EvalSeat, kSouth);
}

TEST(CurrentHandView, RowsCloseUpOverVoidsAndEndWhereTheLayoutSays)
{
    const int step[3] = {20, 30, 40}, firstLeft[3] = {50, 80, 90}, rowTop2[3] = {125, 225, 325};
    const int width[3] = {58, 90, 166};
    for (int b = 0; b < 3; ++b) {
        DrawingPlatform& p = UseDrawingPlatform(kScreens[b].W, kScreens[b].H);
        test::SetHeldHand(kEast, "AKQJT98765432...");
        test::SetHeldHand(kWest, "2.3..4");  // a void in clubs closes up
        CurSeat = kSouth;
        CardDrawCount = 1;
        ShowEWHandF = true;
        int rowOffset = 0;
        ShowCurrentEWHand(rowOffset);
        ShowEWHandF = false;
        EXPECT_EQ(CurSeat, kSouth) << "the seat cursor comes back";
        EXPECT_EQ(CurSuit, 4);
        EXPECT_EQ(CurCardIdx, 13);
        EXPECT_EQ(CardDrawCount, 1);
        EXPECT_TRUE(HandsShown);
        EXPECT_EQ(Hands[kEast][1][1].Left, firstLeft[b]);
        EXPECT_EQ(Hands[kEast][1][1].Top, 25);
        EXPECT_EQ(Hands[kEast][1][13].Right, firstLeft[b] + 12 * step[b] + width[b]) << b;
        // West: the two, the three, then the four of diamonds third in row.
        EXPECT_EQ(Hands[kWest][4][1].Left, firstLeft[b] + 2 * step[b]);
        EXPECT_EQ(Hands[kWest][4][1].Top, rowTop2[b]);
        EXPECT_TRUE(p.window.FindText(kViewContinuePrompt).has_value());
        HandsShown = false;
    }
}

TEST(CurrentHandView, NorthSouthViewReadsTheTableCopiesAndItsOwnGlyphPlaces)
{
    DrawingPlatform& p = UseDrawingPlatform(1024, 768);
    for (auto& row : TableCards)
        for (auto& suit : row)
            for (auto& c : suit) c = TCardRec{};
    TableCards[1][2][1].Rank = 4;  // North's five of hearts
    TableCards[1][2][1].Suit = kHearts;
    TableCards[2][3][1].Rank = 13;  // South's ace of clubs
    TableCards[2][3][1].Suit = kClubs;
    CardDrawCount = 1;
    ShowNSHandF = true;
    int rowOffset = 0;
    ShowCurrentNSHand(rowOffset);
    ShowNSHandF = false;
    const TCardRec& five = TableCards[1][2][1];
    EXPECT_EQ(five.Left, 80);
    EXPECT_EQ(five.Top, 25);
    EXPECT_TRUE(HasTextAt(p.window, "5", five.Left + 3, five.Top + 4));
    EXPECT_TRUE(HasTextAt(p.window, "X", five.Left + 37, five.Top + 54));  // the centre pip
    const TCardRec& ace = TableCards[2][3][1];
    EXPECT_EQ(ace.Top, 225);
    EXPECT_TRUE(HasTextAt(p.window, "v", ace.Left + 30, ace.Top + 30));
    const auto red = p.window.TextsOf("5");
    ASSERT_FALSE(red.empty());
    EXPECT_EQ(red.front().Font.Colour, 0x0000AAu);
}

TEST(TrickReview, RowsFollowTheTricksPlayedAndMarkEachWinner)
{
    for (int b = 0; b < 3; ++b) {
        UseDrawingPlatform(kScreens[b].W, kScreens[b].H);
        AllTricks = TAllTricks{};
        // Trick 1 led by West: the columns are South, West, North, East all the same.
        const i32 seats[4] = {kWest, kNorth, kEast, kSouth};
        const i32 ranks[4] = {9, 1, 12, 8};  // ten, two, king, nine
        for (int k = 0; k < 4; ++k) {
            TCardRec& c = AllTricks.Tricks[1][k + 1];
            c.Rank = ranks[k];
            c.Suit = kSpades;
            c.Seat = seats[k];
        }
        AllTricks.Winner[1] = kEast;
        AllTricks.Tricks[2][1] = TCardRec{};
        AllTricks.Tricks[2][1].Rank = 5;
        AllTricks.Tricks[2][1].Suit = kHearts;
        AllTricks.Tricks[2][1].Seat = kEast;  // the trick in progress shows its card
        DrawingLog log(600, 600);
        PaintTrickReview(log);
        const int y = (b == 0 ? 0 : b == 1 ? 5 : 8) + 30;
        const int south = b == 2 ? 50 : 40, east = b == 0 ? 184 : b == 1 ? 246 : 311;
        EXPECT_TRUE(HasTextAt(log, "9", south - 8, y)) << b;          // South's nine in digits
        const int e = b == 0 ? 0 : b == 1 ? 3 : 6;
        EXPECT_TRUE(HasTextAt(log, "K", east - 6, y + e)) << b;      // East's king in the card font
        const auto stars = log.TextsOf("*");
        ASSERT_EQ(stars.size(), 1u);  // trick 1's winner; trick 2 has none yet
        EXPECT_EQ(log.TextsOf("6").size(), 1u);
        EXPECT_TRUE(log.FindText("South").has_value());
        const auto ten = log.TextsOf("]");
        ASSERT_EQ(ten.size(), 1u);
        EXPECT_EQ(ten.front().Font.Face, "QeltorF");
    }
}

TEST(PrevBoard, AuctionStartsInTheDealersColumnAndBreaksAfterEast)
{
    UseDrawingPlatform(800, 600);
    CallList calls;
    for (int i = 0; i < 4; ++i) calls.push_back({' ', 'P', ' '});
    PrevBoardView view;
    view.Dealer = kWest;
    view.Calls = &calls;
    DrawingLog log(600, 600);
    DrawPrevBoardAuction(log, view);
    const auto ps = log.TextsOf("P");
    ASSERT_EQ(ps.size(), 4u);
    // West, North and East on row 1 (y 340), then South opens row 2.
    EXPECT_EQ(ps[0].X, 138 + 55 + 5);
    EXPECT_EQ(ps[0].Y, 340);
    EXPECT_EQ(ps[2].X, 234 + 55 + 5);
    EXPECT_EQ(ps[3].X, 90 + 50 + 5);
    EXPECT_EQ(ps[3].Y, 357);
    // No vulnerability: no disc, no "V".
    DrawingLog vul(600, 600);
    DrawPrevBoardVul(vul, view);
    EXPECT_TRUE(vul.texts.empty());
    EXPECT_TRUE(vul.shapes.empty());
    view.VulEW = true;
    DrawPrevBoardVul(vul, view);
    EXPECT_TRUE(vul.FindText("EW").has_value());
    EXPECT_FALSE(vul.FindText("NS").has_value());
    EXPECT_TRUE(HasTextAt(vul, "V", 222, 287));
}

TEST(PrevBoard, HandsOpenEachSuitRowAtItsOriginAndAVoidLeavesItsRowEmpty)
{
    UseDrawingPlatform(800, 600);
    test::SetDealtHandSHCD(kNorth, "AT2.KQ.J54.98765");
    Arr<Arr<TCardRec, 1, 13>, 1, 4> hands = DealtHands;
    for (i32 s = 2; s <= 4; ++s)
        for (i32 k = 1; k <= 13; ++k) hands[s][k] = TCardRec{};
    PrevBoardView view;
    view.Hands = &hands;
    DrawingLog log(600, 600);
    DrawPrevBoardHands(log, view);
    // Spades at (0,0)+(200,15): A, then 10 after the ace's 16, then 2.
    EXPECT_TRUE(HasTextAt(log, "A", 200, 15));
    EXPECT_TRUE(HasTextAt(log, "10", 216, 15));
    EXPECT_TRUE(HasTextAt(log, "2", 239, 15));
    // Diamonds are the third row (y 40), clubs the fourth (y 60).
    EXPECT_TRUE(HasTextAt(log, "9", 200, 55));
    EXPECT_TRUE(HasTextAt(log, "J", 200, 75));
    EXPECT_EQ(log.texts.size(), 13u);
}

TEST(RichText, ReadsTheSubsetTheRulesTextUses)
{
    const std::string rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}}{\\colortbl;\\red128\\green0\\blue0;}"
        "\\f1\\fs32\\b\\cf1 Title\\b0\\cf0\\par\\f0\\fs24 Caf\\'e9 \\{x\\} \\u8364?.\\par}";
    const std::vector<TextRun> runs = ParseRichText(rtf);
    ASSERT_GE(runs.size(), 4u);
    EXPECT_EQ(runs[0].Text, "Title");
    EXPECT_EQ(runs[0].Font.Face, "Arial");
    EXPECT_EQ(runs[0].Font.Size, 16);
    EXPECT_TRUE(runs[0].Font.Bold);
    EXPECT_EQ(runs[0].Font.Colour, 0x000080u);
    EXPECT_TRUE(runs[1].ParagraphEnd);
    EXPECT_EQ(runs[2].Text, "Caf\xC3\xA9 {x} \xE2\x82\xAC.");
    EXPECT_FALSE(runs[2].Font.Bold);
    EXPECT_EQ(runs[2].Font.Face, "Times New Roman");

    // The rules text that ships with the program reads.
    std::vector<TextRun> rules;
    ASSERT_TRUE(ReadRichTextFile(std::string(kestrix::test::SourceDir()) + "/data/MyRules.RTF", rules));
    std::string all;
    for (const auto& r : rules) all += r.Text;
    EXPECT_NE(all.find("rubber bridge"), std::string::npos);
    EXPECT_EQ(all.find('\\'), std::string::npos);
}
