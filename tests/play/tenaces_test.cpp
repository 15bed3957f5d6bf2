#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/tenaces.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Side(const char* call, const char* south, const char* north, i32 seat = 3)
{
    SetContract(call, 3);
    PutHandInPlay(3, south);
    PutHandInPlay(1, north);
    PutHandInPlay(2, "");
    PutHandInPlay(4, "");
    PlayedCards = {};
    PlayCounts = TPlayCountRec{};
    WinningCard = TCardRec{};
    SetTrick({});
    TrickMargin = 0;
    AQTenaces = {};
    SeatToPlay(seat);
    DeriveStartOfPlay();
    TrickPos = 1;
}

} // namespace

TEST(Tenaces, TheAceQueenTableOfANotrumpPlay)
{
    // South (declarer) A-Q-4 of spades, the dummy void: the dummy's row is
    // marked. Hearts: the dummy's A-Q over South's longer holding with the
    // king out: South's row.
    Side("3t", "AQ4.532.K2.A2", ".AQ4.Q43.KQ43");
    BuildAQTenaceTable();
    EXPECT_EQ(AQTenaceOf(1, 1), 1);
    EXPECT_EQ(AQTenaceOf(3, 1), 0);
    EXPECT_EQ(CurSeat, 3);
    // The final check: South's ace with the queen second, the dummy's jack.
    Side("3t", "AQ43...", "J5...");
    BuildAQTenaceTable();
    EXPECT_EQ(AQTenaceOf(1, 1), 1);

    // Reading the table: a marked suit counts while the side has the
    // queen, or once it fell with the jack second in CurSeat's hand.
    Side("3t", "AK4.AQ3..", "32.54..");
    AQTenaceOf(3, 2) = 2;
    ChosenSuit = 0;
    EXPECT_EQ(FindAQTenaceSuit(0), 2);
    EXPECT_EQ(ChosenSuit, 2);
    EXPECT_EQ(FindAQTenaceSuit(2), 0);
    PutHandInPlay(3, "AK4.AJ3..");
    SetPlayed(".Q..");
    EXPECT_EQ(FindAQTenaceSuit(0), 2);
    PutHandInPlay(3, "AK4.A93..");
    EXPECT_EQ(FindAQTenaceSuit(0), 0);
}

TEST(Tenaces, TopCardsAsWinners)
{
    Side("3t", "K4...", "...");
    SetPlayed("A...");
    CurSuit = 1;
    CurCardIdx = 1;
    EXPECT_TRUE(IsCurCardWinner());  // the king after the ace
    CurCardIdx = 2;
    EXPECT_FALSE(IsCurCardWinner());
    Side("3t", "Q4...", "...");
    SetPlayed("AK...");
    CurSuit = 1;
    CurCardIdx = 1;
    EXPECT_TRUE(IsCurCardWinner());

    // The side's tops: the king under partner's ace win in turn; without
    // the ace they do not.
    Side("3t", "K4...", "A3...");
    CurSuit = 1;
    EXPECT_TRUE(SideTopsAreWinners(false));
    Side("3t", "K4...", "32...");
    CurSuit = 1;
    EXPECT_FALSE(SideTopsAreWinners(false));
    // After the ace, the king and partner's queen-jack count only when the
    // side holds or has seen every card below them.
    Side("3t", "K4...", "QJ...");
    SetPlayed("A...");
    CurSuit = 1;
    EXPECT_FALSE(SideTopsAreWinners(false));
    Side("3t", "K5432...", "QJT9876...");
    SetPlayed("A...");
    CurSuit = 1;
    EXPECT_TRUE(SideTopsAreWinners(false));
    Side("3t", "A4.K...", "K3...");
    ChosenSuit = 1;
    CurSuit = 2;
    EXPECT_TRUE(SideTopsAreWinners(true));
    EXPECT_EQ(CurSuit, 2);
}

TEST(Tenaces, SmallHoldingTests)
{
    struct Case {
        const char* Hand;
        bool Guarded, KingDoubleton, JackSecond;
    } cases[] = {
        {"A...", true, false, false},   {"K4...", true, true, false}, {"Q...", false, false, false},
        {"JT32...", true, false, false}, {"JT2...", false, false, false}, {"KJ3...", true, false, true},
        {"QJ...", true, false, false},
    };
    for (const Case& c : cases) {
        Side("3t", c.Hand, "");
        CurSuit = 1;
        EXPECT_EQ(HasGuardedTopHonour(), c.Guarded) << c.Hand;
        EXPECT_EQ(HasKingDoubletonAceOut(), c.KingDoubleton) << c.Hand;
        EXPECT_EQ(HasJackSecondThreePlus(), c.JackSecond) << c.Hand;
    }
    // K-7 of spades and K-4 of diamonds: the lower second card, diamonds.
    Side("3t", "K7.2.32.K4", "");
    EXPECT_TRUE(FindKingDoubletonSuit());
    EXPECT_EQ(ChosenSuit, 4);
    Side("3t", "K7.2.32.Q4", "");
    EXPECT_TRUE(FindKingDoubletonSuit());
    EXPECT_EQ(ChosenSuit, 1);
    Side("3t", "Q7.2.32.Q4", "");
    EXPECT_FALSE(FindKingDoubletonSuit());
    EXPECT_EQ(ChosenSuit, 0);

    // The opponents' tops against the side's.
    Side("3t", "K4...", "A3...");
    PutHandInPlay(2, "Q2...");
    PutHandInPlay(4, "J5...");
    CurSuit = 1;
    EXPECT_TRUE(BothTopsAboveOpps());
    PutHandInPlay(1, "T3...");
    EXPECT_FALSE(BothTopsAboveOpps());
}

TEST(Tenaces, SingletonsOfATwoSuitedHand)
{
    Side("3t", "KQ54.J...", "A2.Q3..");
    CurSuit = 1;
    EXPECT_EQ(OnlyOtherSuitSingleton(), 2);
    EXPECT_TRUE(SingletonSuitTopsTouch());  // South's jack, North's queen
    PutHandInPlay(3, "KQ54.J2..");
    EXPECT_EQ(OnlyOtherSuitSingleton(), 0);
    EXPECT_FALSE(SingletonSuitTopsTouch());
    SeatToPlay(2);
    PutHandInPlay(2, "KQ54.J...");
    EXPECT_FALSE(SingletonSuitTopsTouch());  // never for a defender
}

TEST(Tenaces, ControlsOfTheSide)
{
    // North was dealt three aces, South one: four controls. A king facing
    // partner's ace is no control of its own.
    Side("3t", "A32.K32.432.432", "K32.A32.A32.A32");
    EXPECT_TRUE(SideHasFourControls());
    Side("3t", "A32.K32.432.432", "K32.A32.A32.432");
    EXPECT_FALSE(SideHasFourControls());
    EXPECT_EQ(CurSeat, 3);
    EXPECT_EQ(EvalSeat, 3);
    EXPECT_EQ(BidHand[1][1].Rank, kAce);  // South's dealt hand back
    // A king whose ace partner has played is no control.
    Side("3t", "432.K32.432.432", "K32.A32.A32.432");
    EXPECT_EQ(CountGuardedKingsOffAce(), 0);  // North holds the heart ace
    PutHandInPlay(1, "K32.32.A32.432");
    SetPlayed(".A..", 1);
    EXPECT_EQ(CountGuardedKingsOffAce(), 0);  // North played it
    SetPlayed(".A..", 2);
    EXPECT_EQ(CountGuardedKingsOffAce(), 1);
}
