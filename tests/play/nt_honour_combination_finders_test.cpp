// The declaring side's honour-combination finders in notrump, on fixed
// holdings: South declares and is on lead, North is the dummy.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/honour_combination_finders.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Side(const char* south, const char* north, const char* played = "")
{
    SouthLeadsAsDeclarer("3t", south, north, played, kEast);
    LeadPlan = {};
    PlanSuits = {};
    PlanActiveF = false;
    ChosenSuit = kDiamonds;
    ChosenCardIdx = 0;
    CurSuit = kClubs;
}

} // namespace

TEST(NtHonourCombinationFinders, PlanThroughPartnersKingJack)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
    } cases[] = {
        {"K-J-x-x opposite 10-9-8, ace and queen out", "T98.32.32.32", "KJ43.54.54.54", true},
        {"CurSeat's third card the seven", "T97.32.32.32", "KJ43.54.54.54", false},
        {"the queen held", "Q98.32.32.32", "KJ43.54.54.54", false},
        {"eight together", "T982.32.32.32", "KJ43.54.54.54", false},
        {"partner's second card the ten", "J98.32.32.32", "KT43.54.54.54", false},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North);
        EXPECT_EQ(PlanPartnerKingJackSuit(), c.Want) << c.Name;
        // The plan names the suit; ChosenSuit is the caller's.
        EXPECT_EQ(ChosenSuit, kDiamonds) << c.Name;
        EXPECT_EQ(PlanSuits[0], c.Want ? kSpades : 0) << c.Name;
        EXPECT_EQ(PlanActiveF, c.Want) << c.Name;
        EXPECT_EQ(LeadPlan.DeclSeat, c.Want ? kNorth : 0) << c.Name;
        EXPECT_EQ(LeadPlan.DeclSuit, c.Want ? kSpades : 0) << c.Name;
        EXPECT_EQ(LeadPlan.DeclMark, c.Want) << c.Name;
        EXPECT_EQ(CurSuit, kClubs) << c.Name;
    }
}

TEST(NtHonourCombinationFinders, VoidBesidePartnersAKDoubleton)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
    } cases[] = {
        {"void in spades under partner's ace, A-K doubleton in hearts", ".432.432.5432", "A32.AK.65.T9", true},
        {"A-Q doubleton", ".432.432.5432", "A32.AQ.65.T9", true},
        {"partner's A-K three long", ".432.432.5432", "A32.AK5.65.T9", false},
        {"CurSeat two cards beside the doubleton", ".43.432.5432", "A32.AK.65.T9", false},
        {"partner four cards of the void suit", ".432.432.5432", "A432.AK.65.T9", false},
        {"partner's top of the void suit no winner", ".432.432.5432", "K32.AK.65.T9", false},
        {"CurSeat not void", "2.432.432.5432", "A3.AK.65.T9", false},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North);
        EXPECT_EQ(FindVoidAndPartnerAKDoubleton(), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, c.Want ? kHearts : kDiamonds) << c.Name;
    }
}

TEST(NtHonourCombinationFinders, ShortHonourOppositeLength)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
    } cases[] = {
        {"Q-x opposite 10-9-8-7, an entry in hearts", "Q3.32.32.32", "T987.A4.54.54", true},
        {"K-x", "K3.32.32.32", "T987.A4.54.54", true},
        {"A-x: the ace is no short honour here", "A3.32.32.32", "T987.A4.54.54", false},
        {"partner's fourth card the six", "Q3.32.32.32", "T986.A4.54.54", false},
        {"no entry to partner", "Q3.32.32.32", "T987.54.54.54", false},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North);
        EXPECT_EQ(FindSixFitQueenDoubletonSuit(), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : kDiamonds) << c.Name;
        EXPECT_EQ(CurSuit, kClubs) << c.Name;
    }
}

TEST(NtHonourCombinationFinders, AceQueenDoubletonToPartnersKing)
{
    struct Case {
        const char* Name;
        const char* North;
        bool Want;
    } cases[] = {
        {"K-10-9-8-x with an entry in hearts", "KT983.A4.54.54", true},
        {"partner's fourth card the seven", "KT973.A4.54.54", false},
        {"partner's second card the queen, the nine fourth", "KQT93.A4.54.54", false},
        {"partner's second card the jack", "KJ983.A4.54.54", false},
        {"no entry to partner", "KT983.54.54.54", false},
    };
    for (const Case& c : cases) {
        Side("AQ.32.32.32", c.North);
        EXPECT_EQ(FindAQOverPartnerKingFive(), c.Want) << c.Name;
        if (!c.Want) continue;
        EXPECT_EQ(ChosenSuit, kSpades) << c.Name;
        EXPECT_EQ(LeadPlan.DeclSeat, kNorth) << c.Name;
        EXPECT_EQ(LeadPlan.DeclSuit, kSpades) << c.Name;
        EXPECT_FALSE(LeadPlan.DeclMark) << c.Name;
        EXPECT_EQ(PlanSuits[0], kSpades) << c.Name;
        EXPECT_TRUE(PlanActiveF) << c.Name;
    }
}
