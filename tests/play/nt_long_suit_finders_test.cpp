// The notrump finders of the side's long suits and of the stoppers still out,
// on fixed holdings: South declares and is on lead, North is the dummy.
#include <gtest/gtest.h>

#include <initializer_list>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/long_suit_finders.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// ChosenSuit starts on diamonds and CurSuit on clubs so that a finder that
// leaves either moved shows it.
void Side(const char* south, const char* north, const char* played = "", std::initializer_list<i32> marked = {})
{
    SouthLeadsAsDeclarer("3t", south, north, played, kEast);
    for (i32 s : marked) MarkLongSuit(s);
    LeadPlan = {};
    PlanSuits = {};
    PlanActiveF = false;
    DevSuit = 0;
    ChosenSuit = kDiamonds;
    ChosenCardIdx = 0;
    CurSuit = kClubs;
}

} // namespace

TEST(NtLongSuitFinders, JackOrQueenHighSolidSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        i32 Want; // the suit found, 0: none
    } cases[] = {
        {"jack on top of seven, the run down to the seven held", "JT98.32.32.32", "765.54.54.54", kSpades},
        {"partner's jack over CurSeat's lower top", "765.32.32.32", "JT98.54.54.54", kSpades},
        {"jack test needs seven cards", "JT98.32.32.32", "76.54.54.54", 0},
        {"the nine out breaks the jack's run", "JT87.32.32.32", "654.54.54.54", 0},
        {"queen test takes a short fit", "QJT9.32.32.32", "8.54.54.54", kSpades},
        {"queen test with the jack out", "QT98.32.32.32", "7.54.54.54", 0},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North);
        EXPECT_EQ(FindJackOrQueenHighSolidSuit(), c.Want != 0) << c.Name;
        EXPECT_EQ(ChosenSuit, c.Want != 0 ? c.Want : kDiamonds) << c.Name;
        EXPECT_EQ(CurSuit, kClubs) << c.Name;
    }
}

TEST(NtLongSuitFinders, LongKingSuitWithOneHonourOut)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool Want;
    } cases[] = {
        {"K-x-x opposite Q-J, only the ace out", "K32.32.32.32", "QJ.54.54.54", "", true},
        {"partner holds three", "K32.32.32.32", "QJ4.54.54.54", "", false},
        {"second card the queen", "KQ2.32.32.32", "J4.54.54.54", "", false},
        {"two honours out", "K32.32.32.32", "J4.54.54.54", "", false},
        {"four cards gone", "K32.32.32.32", "QJ.54.54.54", "9876", false},
        {"ace on top, the king out", "A32.32.32.32", "QJ.54.54.54", "", true},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North, c.Played);
        EXPECT_EQ(FindLongKingSuitOneHonourOut(), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : kDiamonds) << c.Name;
        EXPECT_EQ(CurSuit, kClubs) << c.Name;
    }
}

TEST(NtLongSuitFinders, KingFiveWithNineFacingTen)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
    } cases[] = {
        {"K-Q-J-9-8 opposite the ten", "KQJ98.32.32.3", "T.54.54.54", true},
        {"partner's top the nine", "KQJ98.32.32.3", "7.54.54.54", false},
        {"the fourth card the ten", "KQJT9.32.32.3", "8.54.54.54", false},
        {"seven together", "KQJ98.32.32.3", "T7.54.54.54", false},
        {"headed by the ace", "AQJ98.32.32.3", "T.54.54.54", false},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North);
        CurSuit = kSpades;
        EXPECT_EQ(KingFiveWithNineFacingTen(), c.Want) << c.Name;
    }
}

TEST(NtLongSuitFinders, DevelopmentSuitWithOneStopperOut)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Played;
        bool Want;
    } cases[] = {
        {"K-Q-x", "KQ2.32.32.32", "", true},
        {"K-J-x: the top two do not touch", "KJ2.32.32.32", "", false},
        {"Q-J-x after the ace", "QJ2.32.32.32", "A", true},
        {"Q-10-x after the ace", "QT2.32.32.32", "A", false},
        {"Q-J-x after the king", "QJ3.32.32.32", "K2", true},
        {"Q-J-x with nothing gone", "QJ3.32.32.32", "", false},
        {"the king alone", "K.32.32.32", "", false},
    };
    for (const Case& c : cases) {
        Side(c.South, "54.54.54.54", c.Played);
        DevSuit = kSpades;
        EXPECT_EQ(DevSuitOneStopperOut(), c.Want) << c.Name;
        EXPECT_EQ(CurSuit, kClubs) << c.Name;
    }
    Side("KQ2.32.32.32", "54.54.54.54");
    EXPECT_FALSE(DevSuitOneStopperOut()) << "no development suit";
}

TEST(NtLongSuitFinders, SuitBesideKingSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool WestOutOfHearts;
        i32 Want;
    } cases[] = {
        // Spades and hearts lack the master, clubs hold it, diamonds are South's alone.
        {"two suits short of the master: the suit beside the king", "K32.Q2.A2.32", "54.43.K3.", false, kHearts},
        {"the left-hand opponent out of the first other suit", "K32.Q2.A2.32", "54.43.K3.", true, kClubs},
        {"three suits short of the master", "K32.Q2.A2.32", "54.43.K3.54", false, 0},
        {"no king suit of three", "K3.Q2.A2.32", "54.43.K3.", false, 0},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North);
        if (c.WestOutOfHearts) ShowedOut[3][kHearts] = true;
        EXPECT_EQ(FindSuitBesideKingSuit(), c.Want != 0) << c.Name;
        EXPECT_EQ(ChosenSuit, c.Want != 0 ? c.Want : kDiamonds) << c.Name;
        EXPECT_EQ(CurSuit, kClubs) << c.Name;
    }
}

TEST(NtLongSuitFinders, LeadLongestSideLongSuit)
{
    // Without a long suit nothing is chosen and ChosenSuit stays.
    Side("A32.32.32.32", "KQ.54.54.54");
    bool done = false;
    RunSideLongSuitRules(done);
    EXPECT_FALSE(done);
    EXPECT_EQ(ChosenSuit, kDiamonds);
    EXPECT_EQ(PlanSuits[0], 0);

    // The side's long spades with three top honours, CurSeat's ace over a
    // small card and partner shorter: the plan suit and the top card.
    Side("A32.32.32.32", "KQ.54.54.54", "", {kSpades});
    done = false;
    RunSideLongSuitRules(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(ChosenSuit, kSpades);
    EXPECT_EQ(ChosenCardIdx, 1);
    EXPECT_EQ(PlanSuits[0], kSpades);
    EXPECT_EQ(CurSuit, kClubs);
}

TEST(NtLongSuitFinders, MarkedSuitKingQueenOut)
{
    // Spades miss the king and the queen, hearts only the king: the king
    // test finds spades but no other suit misses the queen; the queen test
    // finds spades, the king's other suit is hearts, and spades are led.
    Side("AJ2.Q32.32.32", "T98.J54.54.54", "", {kSpades, kHearts});
    EXPECT_TRUE(MarkedSuitHonourPairOut());
    EXPECT_EQ(ChosenSuit, kSpades);

    // Nothing out in the marked suits: ChosenSuit comes back.
    Side("AK2.32.32.32", "QJ9.54.54.54", "", {kSpades});
    EXPECT_FALSE(MarkedSuitHonourPairOut());
    EXPECT_EQ(ChosenSuit, kDiamonds);
}

TEST(NtLongSuitFinders, AceOutWithTensSecond)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
    } cases[] = {
        {"K-10 opposite Q-J-x, the ace out", "KT2.32.32.32", "QJ4.54.54.54", true},
        {"CurSeat's second card the nine", "K92.32.32.32", "QJ4.54.54.54", false},
        {"partner two cards", "KT2.32.32.32", "QJ.54.54.54", false},
        {"the ace held", "AT2.32.32.32", "QJ4.54.54.54", false},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North);
        EXPECT_EQ(FindAceOutNineSecondsSuit(), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : kDiamonds) << c.Name;
    }
}

TEST(NtLongSuitFinders, DummyLongSuitBesideOurs)
{
    // Spades are the side's long suit with A-K-Q; the dummy's clubs, its
    // longest suit, number five at the start of play and nine together.
    Side("AK2.32.9876.3", "Q43.54.65432.54", "", {kSpades});
    EXPECT_TRUE(DummyLongSuitBesideSideLong());
    // A card of the dummy's clubs gone still counts in its starting length.
    Side("AK2.32.9876.3", "Q43.54.65432.54", "", {kSpades});
    Hands[kNorth][kClubs][5] = TCardRec{};
    EXPECT_TRUE(DummyLongSuitBesideSideLong());
    // Spades not marked long.
    Side("AK2.32.9876.3", "Q43.54.65432.54");
    EXPECT_FALSE(DummyLongSuitBesideSideLong());
}

TEST(NtLongSuitFinders, PreferLongerAceMarkedSuit)
{
    struct Case {
        const char* Name;
        const char* North;
        std::initializer_list<i32> Marks;
        bool Want;
        i32 Chosen;
    } cases[] = {
        // Spades (six together) are chosen; hearts come to four, clubs to eight.
        {"the first marked suit shorter decides alone", "543.J4.T987.5", {kHearts, kClubs}, false, kSpades},
        {"a longer marked suit", "543.J4.T987.5", {kClubs}, true, kClubs},
        {"partner's ace heads the first marked suit", "543.A4.T987.5", {kHearts, kClubs}, true, kClubs},
        {"no marked suit", "543.J4.T987.5", {}, false, kSpades},
    };
    for (const Case& c : cases) {
        Side("AK2.Q3.QJ32.2", c.North);
        AceSuitMarks = {};
        for (i32 s : c.Marks) AceSuitMark(s) = true;
        ChosenSuit = kSpades;
        EXPECT_EQ(MoveToLongerAceMarkedSuit(), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, c.Chosen) << c.Name;
    }
    AceSuitMarks = {};
}

TEST(NtLongSuitFinders, SecondLongSuit)
{
    // Spades: seven together, four dealt here; hearts: eight together, five
    // dealt here; both marked long.
    Side("A432.AK432.32.3", "765.765.54.54", "", {kSpades, kHearts});
    i32 first = -1;
    EXPECT_TRUE(FindTwoMarkedFitSuits(first));
    EXPECT_EQ(first, kSpades);
    EXPECT_EQ(ChosenSuit, kHearts);
    EXPECT_EQ(CurSuit, kClubs);

    // Without a first suit there is no second pass.
    Side("A432.AK432.32.3", "765.765.54.54", "", {kHearts});
    first = -1;
    EXPECT_FALSE(FindTwoMarkedFitSuits(first));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(ChosenSuit, kDiamonds);
}

TEST(NtLongSuitFinders, DummyLongSuitKingToDrive)
{
    struct Case {
        const char* Name;
        const char* South;
        bool Want;
    } cases[] = {
        {"dummy's K-Q-J-9-8 facing the ten, the ace of hearts outside", "T.A32.5432.5432", true},
        {"declarer's spade the nine", "9.A32.5432.5432", false},
        {"no sure winner outside", "T.Q32.5432.5432", false},
    };
    for (const Case& c : cases) {
        // The dummy leads from its long spades.
        Side(c.South, "KQJ98.54.876.76");
        SeatToPlay(kNorth);
        CurSuit = kClubs;
        EXPECT_EQ(DummyLongSuitAceOutEntry(), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : kDiamonds) << c.Name;
        EXPECT_EQ(CurSuit, kClubs) << c.Name;
    }
}
