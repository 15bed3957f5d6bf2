// The small tests of the declaring side's inline lead cascade, on fixed
// holdings: South declares four spades and is on lead, North is the dummy.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/cascade_lead_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/suit_marks.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Side(const char* south, const char* north, const char* played = "", const char* east = "")
{
    ChosenSuitMarks = {};
    SkipLongFitF = false;
    SouthLeadsAsDeclarer("4s", south, north, played, kEast);
    PutHandInPlay(kEast, east);
    ChosenSuit = 0;
    CurSuit = kClubs;
}

} // namespace

TEST(CascadeLeadTests, FindersAndTheConditionThatStopsThem)
{
    struct Case {
        const char* Name;
        bool (*Find)();
        const char* South;
        const char* North;
        const char* Played;
        i32 Want;
    } cases[] = {
        {"A-K-x opposite partner's singleton", FindAKxOppositePartnerSingleton, "32.AK2.5432.432", "54.5.8765.76543", "", kHearts},
        {"A-K-Q: the third card too high", FindAKxOppositePartnerSingleton, "32.AKQ.5432.432", "54.5.8765.76543", "", 0},
        {"two honours over partner's bare queen", FindHonoursOppositeSingletonHonour, "32.AK2.5432.432", "54.Q.8765.76543", "", kHearts},
        {"partner's singleton below the queen", FindHonoursOppositeSingletonHonour, "32.AK2.5432.432", "54.J.8765.76543", "", 0},
        {"five with the master, one card out", FindLongRunningSuitPartnerVoid, "3.AKQJ2.5432.432", "54..8765.765432", ".T9876543", kHearts},
        {"eight cards out", FindLongRunningSuitPartnerVoid, "3.AKQJ2.5432.432", "54..8765.765432", "", 0},
        {"partner's J-x, the queen the one card out", FindPartnerSuitOneOppCardLeft, "32..5432.5432", "54.J2.8765.7654", ".AKT9876543", kHearts},
        {"partner's one trump and no entry", FindPartnerSuitOneOppCardLeft, "32..5432.5432", "5.J2.8765.76543", ".AKT9876543", 0},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North, c.Played);
        EXPECT_EQ(c.Find() ? ChosenSuit : 0, c.Want) << c.Name;
        EXPECT_EQ(CurSuit, kClubs) << c.Name;
    }
}

TEST(CascadeLeadTests, TheAceKingSuitIsMarkedForTheLeader)
{
    Side("32.AK2.5432.432", "54.5.8765.76543");
    ASSERT_TRUE(FindAKxOppositePartnerSingleton());
    EXPECT_TRUE(ChosenSuitMarkOf(kSouth, kHearts));
}

TEST(CascadeLeadTests, PartnersBareTrumpTouches)
{
    struct Case {
        const char* North;
        bool Want;
    } cases[] = {{"A.5432.8765.765", true}, {"J.5432.8765.765", true}, {"T.5432.8765.765", false},
                 {"A2.5432.8765.76", false}};
    for (const Case& c : cases) {
        Side("KQ32.A2.A32.432", c.North);
        CurSuit = kSpades;
        EXPECT_EQ(PartnerBareTrumpTouchesLeader(), c.Want) << c.North;
    }
}

TEST(CascadeLeadTests, SkipTheLongFitWithAShortFitAndAHighTrumpOut)
{
    struct Case {
        const char* East;
        bool Want;
    } cases[] = {{"QJT", true}, {"T98", false}};
    for (const Case& c : cases) {
        Side("AKQ432.A2.A32.32", "54.5432.8765.765", "", c.East);
        EXPECT_EQ(SkipLongFitTrumpTest(), c.Want) << c.East;
        EXPECT_EQ(SkipLongFitF, c.Want) << c.East;
    }
}
