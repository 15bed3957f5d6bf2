// Where the painters of the play put the cards: the bottom row, the dummy
// at the top, left and right, the card in the trick area and the penalty
// card, in the three layouts.
#include <gtest/gtest.h>

#include <string>

#include "core/picked_card.h"
#include "core/state.h"
#include "flow/flow_flags.h"
#include "play/predicates/played_cards.h"
#include "platform/headless/headless_platform.h"
#include "core/prefs.h"
#include "tests/support/play_hands.h"
#include "ui/play_drawing.h"
#include "ui/play_face.h"
#include "ui/play_hand.h"
#include "ui/play_penalty.h"
#include "ui/play_trick.h"
#include "ui/table_layout.h"

using namespace kestrix;

namespace {

// Puts "AKQ2.K432.Q432.5" (spades.hearts.clubs.diamonds) into Hands[seat].
void SetHand(i32 seat, const std::string& text) { test::SetHeldHand(seat, text); }

struct Screen {
    int W, H;
};
const Screen kScreens[3] = {{800, 600}, {1024, 768}, {1280, 1024}};

void DrawBottom(i32 seat)
{
    CurSeat = seat;
    CardDrawCount = 1;
    for (i32 s = 1; s <= 4; ++s)
        for (i32 k = 1; k <= 13 && Hands[seat][s][k].Rank != 0; ++k) {
            CurSuit = s, CurCardIdx = k;
            SetCardRect();
            DrawCardFace(Plat().BackBuffer());
        }
    CardDrawCount = 1;
}

} // namespace

TEST(PlayPainters, BottomRowRunsLeftToRightAndEndsWhereTheLayoutSays)
{
    const int right13[3] = {468, 710, 907};
    const int top[3] = {400, 540, 740};
    for (int b = 0; b < 3; ++b) {
        UseHeadlessPlatform(1, kScreens[b].W, kScreens[b].H);
        Prefs.ClickedCdF = 0;
        SetHand(3, "AKQ2.K432.Q432.5");
        DrawBottom(3);
        EXPECT_EQ(Hands[3][4][1].Right, right13[b]) << "layout " << b;
        EXPECT_EQ(Hands[3][1][1].Top, top[b]);
        EXPECT_TRUE(Hands[3][4][1].DrawnF);
        // Each card lies one step right of the one before, in suit order.
        EXPECT_LT(Hands[3][1][4].Left, Hands[3][2][1].Left);
        EXPECT_EQ(CardDrawCount, 1);
    }
}

TEST(PlayPainters, PickedCardIsRaisedInTheBottomRowAndMovedLeftInTheTopLayout)
{
    const int lift[3] = {4, 8, 12};
    for (int b = 0; b < 3; ++b) {
        UseHeadlessPlatform(1, kScreens[b].W, kScreens[b].H);
        Prefs.ClickedCdF = 1;
        SetHand(3, "AKQ2.K432.Q432.5");
        PickedCd = {12, 2};  // the king of hearts
        DrawBottom(3);
        EXPECT_EQ(Hands[3][2][1].Top, Hands[3][1][1].Top - lift[b]);
        EXPECT_EQ(Hands[3][2][1].Bottom - Hands[3][2][1].Top, PlayCardHeight());

        // The same card in the North dummy's column.
        SetHand(1, "AKQ2.K432.Q432.5");
        DummyLetter = 'N';
        Auction.Contract = TCallRec{'4', 's', 'S'};
        CurSeat = 1;
        DrawDummyHand(1);
        EXPECT_EQ(Hands[1][2][1].Left, Hands[1][2][2].Left - lift[b]);
        Prefs.ClickedCdF = 0;
        DrawDummyHand(1);
        EXPECT_EQ(Hands[1][2][1].Left, Hands[1][2][2].Left);
    }
}

TEST(PlayPainters, DummyColumnsPutTrumpsFirstAndKeepVoidColumnsEmpty)
{
    UseHeadlessPlatform(1, 1024, 768);
    Prefs.ClickedCdF = 0;
    SetHand(1, "AKQ2.K432..5432");  // a club void
    DummyLetter = 'N';
    CurSeat = 1;
    // Column lefts of the medium layout: 240, 370, 500, 630.
    struct Case {
        char strain;
        int leftOf[5];  // by suit 1..4
    };
    const Case cases[] = {
        {'s', {0, 240, 370, 500, 630}},
        {'t', {0, 240, 370, 500, 630}},
        {'h', {0, 370, 240, 630, 500}},
        {'c', {0, 370, 500, 240, 630}},
        {'d', {0, 370, 500, 630, 240}},
    };
    for (const Case& c : cases) {
        Auction.Contract = TCallRec{'3', c.strain, 'S'};
        DrawDummyHand(1);
        for (i32 suit : {1, 2, 4}) EXPECT_EQ(Hands[1][suit][1].Left, c.leftOf[suit]) << c.strain << suit;
        // Straight down the column from the top.
        EXPECT_EQ(Hands[1][2][1].Top, 10);
        EXPECT_EQ(Hands[1][2][4].Top, 10 + 23 * 3);
    }
}

TEST(PlayPainters, LongDummySuitUsesTheSecondFileAndShrinksWhenCardsLeave)
{
    UseHeadlessPlatform(1, 800, 600);
    Prefs.ClickedCdF = 0;
    SetHand(1, "AKQJT98765432...");
    DummyLetter = 'N';
    Auction.Contract = TCallRec{'7', 's', 'S'};
    CurSeat = 1;
    DrawDummyHand(1);
    EXPECT_EQ(Hands[1][1][7].Left, 170);
    EXPECT_EQ(Hands[1][1][7].Top, 10 + 20 * 6);
    EXPECT_EQ(Hands[1][1][8].Left, 190);
    EXPECT_EQ(Hands[1][1][8].Top, 40);
    EXPECT_EQ(Hands[1][1][13].Top, 40 + 20 * 5);
    // The ace leaves: the king now lies at the top of the column.
    for (i32 k = 1; k < 13; ++k) Hands[1][1][k] = Hands[1][1][k + 1];
    Hands[1][1][13] = TCardRec{};
    DrawDummyHand(1);
    EXPECT_EQ(Hands[1][1][1].Rank, 12);
    EXPECT_EQ(Hands[1][1][1].Top, 10);
}

TEST(PlayPainters, SideDummiesLieInRowsAndTheEastHighCardIsRightmost)
{
    UseHeadlessPlatform(1, 1280, 1024);
    Prefs.ClickedCdF = 0;
    Auction.Contract = TCallRec{'2', 'h', 'W'};
    SetHand(2, "A32.KQ5.T9.8765");
    DummyLetter = 'E';
    CurSeat = 2;
    DrawDummyHand(1);
    // Hearts are the first row; the king (position 1) is the rightmost.
    EXPECT_EQ(Hands[2][2][1].Top, 300);
    EXPECT_EQ(Hands[2][2][1].Left, 1135);
    EXPECT_EQ(Hands[2][2][3].Left, 1135 - 60);
    EXPECT_EQ(Hands[2][1][1].Top, 350);  // spades second

    SetHand(4, "A32.KQ5.T9.8765");
    DummyLetter = 'W';
    CurSeat = 4;
    DrawDummyHand(1);
    EXPECT_EQ(Hands[4][2][1].Left, 10);
    EXPECT_EQ(Hands[4][2][3].Left, 70);
    EXPECT_EQ(Hands[4][3][1].Top, 450);  // clubs last
}

TEST(PlayPainters, TrickCardsLieInsideTheTrickAreaAndTurnWithNorthDeclaring)
{
    for (int b = 0; b < 3; ++b) {
        UseHeadlessPlatform(1, kScreens[b].W, kScreens[b].H);
        for (i32 declarer = 1; declarer <= 4; ++declarer) {
            Auction.DeclarerSeat = declarer;
            for (i32 seat = 1; seat <= 4; ++seat) {
                TrickPos = seat;
                CurrentTrick[seat] = TCardRec{13, 1, true, 0, 0, 0, 0, 0, seat};
                CurSeat = seat;
                DrawPlayedCard();
                const Rect area = TrickAreaRect();
                const TCardRec& c = CurrentTrick[seat];
                const int paintedW = b == 2 ? 124 : c.Right - c.Left, paintedH = b == 2 ? 193 : c.Bottom - c.Top;
                EXPECT_GE(c.Left, area.Left) << b << declarer << seat;
                EXPECT_GE(c.Top, area.Top) << b << declarer << seat;
                EXPECT_LE(c.Left + paintedW, area.Right) << b << declarer << seat;
                EXPECT_LE(c.Top + paintedH, area.Bottom) << b << declarer << seat;
            }
        }
        // North declaring: North's card at the bottom, South's at the top.
        Auction.DeclarerSeat = 1;
        CurSeat = 1, TrickPos = 1;
        DrawPlayedCard();
        CurSeat = 3, TrickPos = 3;
        DrawPlayedCard();
        EXPECT_GT(CurrentTrick[1].Top, CurrentTrick[3].Top);
    }
    // The large layout's bottom place with North declaring.
    UseHeadlessPlatform(1, 1280, 1024);
    Auction.DeclarerSeat = 1;
    CurSeat = 1, TrickPos = 1;
    DrawPlayedCard();
    EXPECT_EQ(CurrentTrick[1].Left, 516);
    EXPECT_EQ(CurrentTrick[1].Top, 505);
}

TEST(PlayPainters, ComputerCardRedrawsItsHandAndClearsBothFlags)
{
    UseHeadlessPlatform(1, 1024, 768);
    SetHand(2, "A32.KQ5.T9.8765");
    DummyLetter = 'N';
    Auction.DeclarerSeat = 3;
    CurSeat = 2, TrickPos = 1;
    CurrentTrick[1] = TCardRec{13, 1, true, 0, 0, 0, 0, 0, 2};
    CompCdPending = true;
    DrawBacksFlag = true;
    DrawPlayedCard();
    EXPECT_FALSE(CompCdPending);
    EXPECT_FALSE(DrawBacksFlag);
}

TEST(PlayPainters, PenaltyCardKeepsOnlyItsSizeInItsRecord)
{
    const Rect outline[3] = {{100, 2, 158, 94}, {140, 3, 230, 145}, {933, 746, 1055, 936}};
    for (int b = 0; b < 3; ++b) {
        UseHeadlessPlatform(1, kScreens[b].W, kScreens[b].H);
        PenaltyCard = TCardRec{11, 4, true, 5, 5, 5, 5, 0, 3};
        DrawPenaltyCard();
        EXPECT_EQ(PenaltyCard.Left, 0);
        EXPECT_EQ(PenaltyCard.Top, 0);
        EXPECT_EQ(PenaltyCard.Right, PlayCardWidth());
        EXPECT_EQ(PenaltyCard.Bottom, PlayCardHeight());
        EXPECT_EQ(PenaltyCardOutline(), outline[b]);
    }
}

TEST(PlayFace, SpotTablesReadUprightTurnedAndPlainCells)
{
    auto s = ParseSpots("U 73,243; D 73,295");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_TRUE(s[0].Upright);
    EXPECT_EQ(s[0].X, 73);
    EXPECT_EQ(s[1].Y, 295);
    EXPECT_FALSE(s[1].Upright);
    s = ParseSpots("u20,10 i20,63");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_FALSE(s[1].Upright);
    s = ParseSpots("-1,4 2,17 43,71 44,58");
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].X, -1);
    EXPECT_EQ(s[3].Y, 58);
    EXPECT_TRUE(ParseSpots("x, ;").empty());
}

TEST(PlayPainters, CardBackSlidesOnlyWithAnimationAndWithinItsFrames)
{
    // Frames of 60 ms: North 4, a seat on the left 7, on the right 9,
    // South none; nothing moves with the option off or while the backs are
    // only being drawn.
    struct Case {
        char dummy;
        i32 seat;
        long ms;
    };
    const Case cases[] = {{'N', 2, 9 * 60}, {'N', 4, 7 * 60}, {'E', 1, 4 * 60}, {'S', 2, 7 * 60},
                          {'S', 4, 9 * 60}, {'E', 3, 0}};
    for (const Case& c : cases) {
        HeadlessPlatform& hp = UseHeadlessPlatform(1, 1024, 768);
        SetHand(c.seat, "A32.KQ5.T9.8765");
        DummyLetter = c.dummy;
        Auction.DeclarerSeat = c.dummy == 'S' ? 1 : 3;
        CurSeat = c.seat, TrickPos = 1;
        CurrentTrick[1] = TCardRec{13, 1, true, 0, 0, 0, 0, 0, c.seat};
        Prefs.AnimationF = 1;
        CompCdPending = true;
        DrawPlayedCard();
        EXPECT_EQ(hp.sleptMs, c.ms) << c.dummy << " " << c.seat;
        EXPECT_LE(hp.sleptMs, 540);

        hp.sleptMs = 0;
        Prefs.AnimationF = 0;
        CompCdPending = true;
        DrawPlayedCard();
        EXPECT_EQ(hp.sleptMs, 0);

        Prefs.AnimationF = 1;
        DrawBacksFlag = true;
        DrawFaceDownHand();
        EXPECT_EQ(hp.sleptMs, 0);
        DrawBacksFlag = false;
    }
}

TEST(PlayPainters, TheUsersCardRepaintsNoHand)
{
    HeadlessPlatform& hp = UseHeadlessPlatform(1, 1024, 768);
    Prefs.AnimationF = 1;
    Auction.DeclarerSeat = 3;
    DummyLetter = 'N';
    CurSeat = 3, TrickPos = 2;
    CurrentTrick[2] = TCardRec{5, 2, true, 0, 0, 0, 0, 0, 3};
    CompCdPending = false;
    DrawPlayedCard();
    EXPECT_EQ(hp.sleptMs, 0);
    EXPECT_EQ(CurrentTrick[2].Left, 426);
    EXPECT_EQ(CurrentTrick[2].Top, 355);
}

// A headless table that records nothing (the driver's) leaves out the card
// faces, pictures and backs, but every card is placed and marked drawn just
// as on a table that is read: the clicks and the rules read those places.
TEST(PlayPainters, ATableThatRecordsNothingPlacesTheCardsAlike)
{
    struct Placed {
        SeatTable HandsAfter;
        Arr<TCardRec, 1, 4> TrickAfter;
        long Texts = 0;
    };
    auto paint = [](int b, bool recording) {
        HeadlessPlatform& hp = UseHeadlessPlatform(1, kScreens[b].W, kScreens[b].H);
        hp.SetRecording(recording);
        Prefs.ClickedCdF = 0;
        SetHand(3, "AKQJ.K432.QJ2.A5");
        SetHand(1, "T98.AQJ.K43.KQJ2");
        DrawBottom(3);
        DummyLetter = 'N';
        Auction.DeclarerSeat = 3;
        Auction.Contract.Strain = 's';
        RedrawDummyHand(1);
        for (i32 seat = 1; seat <= 4; ++seat) {
            CurrentTrick[seat] = TCardRec{static_cast<i32>(9 + seat), seat, true, 0, 0, 0, 0, 0, seat};
            CurSeat = seat, TrickPos = seat;
            DrawPlayedCard();
        }
        const auto& back = dynamic_cast<RecordingCanvas&>(hp.BackBuffer());
        return Placed{Hands, CurrentTrick, back.texts.total()};
    };
    for (int b = 0; b < 3; ++b) {
        const Placed read = paint(b, true);
        const Placed unread = paint(b, false);
        EXPECT_GT(read.Texts, 0) << "layout " << b;  // the faces were written on the read table
        EXPECT_EQ(unread.Texts, 0) << "layout " << b;
        EXPECT_TRUE(read.HandsAfter == unread.HandsAfter) << "layout " << b;
        EXPECT_TRUE(read.TrickAfter == unread.TrickAfter) << "layout " << b;
        EXPECT_TRUE(unread.HandsAfter[3][1][1].DrawnF);
        EXPECT_TRUE(unread.HandsAfter[1][1][1].DrawnF);
    }
}
