#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(LedSuitTenaces, FinesseSpotInTheSuitLed)
{
    // West leads the queen of hearts; North holds A-J-x over it.
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Played;
        Trick Cards;
        bool Want;
        i32 FinesseAfter;
    } cases[] = {
        {"the ace over a winning queen, the king out", "2.AJ4.KQJ2.65432", "AKQJT9.32.A4.A87", "", {{4, "HQ"}},
         true, 0},
        {"the king with partner: no spot over the queen", "2.AJ4.KQJ2.65432", "AKQJT9.K3.A4.A87", "", {{4, "HQ"}},
         false, 7},
        {"king-jack under the played ace, the queen out", "2.KJ4.KQJ2.65432", "AKQJT9.32.A4.A87", ".A..",
         {{4, "H5"}}, true, 2},
        {"the same after eight hearts are played in a suit contract", "2.KJ4.KQJ2.65432", "AKQJT9.32.A4.A87",
         ".AT98765..", {{4, "H2"}}, false, 7},
    };
    for (const Case& c : cases) {
        const bool suit = std::string(c.Name).find("suit contract") != std::string::npos;
        SetTable({suit ? "4s" : "3t", 3, {c.North, "", c.South, ""}, c.Played, c.Cards, 1});
        FinesseSuit = 7;
        CurSuit = 1;
        EXPECT_EQ(LedSuitFinesseSpot(), c.Want) << c.Name;
        EXPECT_EQ(FinesseSuit, c.FinesseAfter) << c.Name;
        EXPECT_EQ(CurSuit, 2) << c.Name;
    }
}

TEST(LedSuitTenaces, MasterTenaceWantsTrumpsOutInASuitContract)
{
    // North's K-10 of hearts: the ace and queen played, the jack out, the
    // king the master.
    SetTable({"3t", 3, {"2.KT4.KQJ2.65432", "", "AKQJT9.32.A4.A87", ""}, ".AQ..", {{4, "H2"}}, 1});
    EXPECT_TRUE(MasterTenaceOneOut());
    // Spades as trumps with trumps still out.
    SetTable({"4s", 3, {"2.KT4.KQJ2.65432", "", "QJT9.32.A4.A87", "AK8.."}, ".AQ..", {{4, "H2"}}, 1});
    EXPECT_FALSE(MasterTenaceOneOut());
}

TEST(LedSuitTenaces, AceQueenTenWithTheKingOut)
{
    // North A-Q-10, South three small: ten hearts between the side and the
    // played cards.
    const char* south = "AKQJT9.432.A4.A8";
    SetTable({"3t", 3, {"2.AQT5.KQJ2.6543", "", south, ""}, ".98.", {{4, "H2"}}, 1});
    CurSuit = 1;
    EXPECT_TRUE(AQTenFinesseKingOut());
    EXPECT_EQ(CurSuit, 1);
    // The king has been played: no finesse.
    SetTable({"3t", 3, {"2.AQT5.KQJ2.6543", "", south, ""}, ".K8..", {{4, "H2"}}, 1});
    EXPECT_FALSE(AQTenFinesseKingOut());
}

TEST(DeclaringSecondTests, LengthsAndPlans)
{
    // The strictly longest suit: the dummy's counted lengths for the
    // declarer, the seat's own held lengths for a defender; a tie gives none.
    struct Case {
        const char* North;
        i32 Seat;
        i32 Want;
    } cases[] = {
        {"AK32.Q432.K32.2", 3, 0},   // the dummy's 4-4-3-1
        {"AK432.Q432.K3.2", 3, 1},   // the dummy's five spades
        {"AK432.Q432.K3.2", 2, 3},   // East's own six clubs
    };
    for (const Case& c : cases) {
        SetTable({"3t", 3, {c.North, "Q65.JT9.AQJ432.A", "QJ2.K2.T765.KQJ3", ""}, "", {{4, "H5"}}, c.Seat});
        EXPECT_EQ(CountedLongestSuitForSeat(), c.Want) << c.North << " seat " << c.Seat;
    }
    // The other two suits out: the same answer for either order of the pair.
    SetTable({"3t", 3, {"AKQ.AKQ.KQJT.AKQ", "", "JT98765432.J..", ""}, "...", {{4, "H5"}}, 3});
    EXPECT_EQ(OtherTwoSuitsOut(1, 2), OtherTwoSuitsOut(2, 1));

    // K-x-x opposite J-x: the plan; opposite J-x-x: none.
    SetTable({"3t", 3, {"J3.AQ2.KQJ2.6543", "", "K52.K3.A4.AKQJT9", ""}, "", {{4, "H5"}}, 3});
    LeadPlan = TLeadPlanRec{};
    EXPECT_TRUE(PlanKxxOppositeJx());
    EXPECT_EQ(LeadPlan.DeclSuit, 1);
    EXPECT_EQ(LeadPlan.DeclSeat, 3);
    EXPECT_TRUE(LeadPlan.DeclMark);
    SetTable({"3t", 3, {"J43.AQ2.KQJ2.654", "", "K52.K3.A4.AKQJT9", ""}, "", {{4, "H5"}}, 3});
    LeadPlan = TLeadPlanRec{};
    EXPECT_FALSE(PlanKxxOppositeJx());
}

TEST(DeclaringSecondTests, SlamLedSuitLeavesTheCursorOnTrumps)
{
    // South holds only trumps in six spades; a club is led.
    SetTable({"6s", 3, {"AK2.AKQ2.K2.A432", "", "QJT98765432...", ""}, "", {{4, "C5"}}, 3});
    CurSuit = 2;
    const bool r = SlamLedSuitOnlyTrumps();
    EXPECT_EQ(CurSuit, 1);
    EXPECT_TRUE(r);
    // Four spades: the test fails, and CurSuit is still the trump suit.
    SetTable({"4s", 3, {"AK2.AKQ2.K2.A432", "", "QJT98765432...", ""}, "", {{4, "C5"}}, 3});
    CurSuit = 2;
    EXPECT_FALSE(SlamLedSuitOnlyTrumps());
    EXPECT_EQ(CurSuit, 1);
}
