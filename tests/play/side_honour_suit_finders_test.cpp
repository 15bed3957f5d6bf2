#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/side_honour_suit_finders.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares, North is the dummy, South is on lead; the opponents' hands
// are empty, so only what the side holds or what was played is accounted for.
void Side(const char* call, const char* south, const char* north, const char* played, bool heartsMarkedLong)
{
    SouthLeadsAsDeclarer(call, south, north, played);
    LongSuitMarksNS.Suits[2].Marked = heartsMarkedLong;
}

} // namespace

TEST(SideHonourSuitFinders, EachFinderAndTheConditionThatStopsIt)
{
    struct Case {
        const char* Name;
        bool (*Find)();
        const char* Call;
        const char* South;
        const char* North;
        const char* Played;
        bool HeartsLong;
        i32 Want;
    } cases[] = {
        {"A-K in a five-card fit, both hold trumps", FindAKFiveCardSuitBothHold, "4s", "32.A52.43.2", "54.K4.65.3", "", false, 2},
        {"partner holds no trump", FindAKFiveCardSuitBothHold, "4s", "32.A52.43.2", ".K4.654.3", "", false, 0},
        {"with the queen too", FindAKFiveCardSuitBothHold, "4s", "32.AQ2.43.2", "54.K4.65.3", "", false, 0},
        {"A-J-x opposite K-x-x-x, fresh", FindAKJackSecondSevenFit, "4s", "32.AJ2.432.2", "54.K543.65.3", "", false, 2},
        {"the suit was led before", FindAKJackSecondSevenFit, "4s", "32.AJ2.432.2", "54.K543.65.3", ".7..", false, 0},
        {"the ace left after the king fell, partner's jack", FindAceSuitKingFallen, "4s", "32.A5.432.2", "54.J4.65.3", ".K..", false, 2},
        {"the queen fell too", FindAceSuitKingFallen, "4s", "32.A5.432.2", "54.J4.65.3", ".KQ..", false, 0},
        {"the suit is the side's long suit", FindAceSuitKingFallen, "4s", "32.A5.432.2", "54.J4.65.3", ".K..", true, 0},
        {"partner's ace in a fresh suit", FindFreshSuitPartnerAce, "4s", "32.52.432.2", "54.A4.65.3", "", false, 2},
        {"partner's trump ace counts", FindFreshSuitPartnerAce, "4s", "32.52.432.2", "A4.A4.65.3", "", false, 1},
        {"the suit was led before", FindFreshSuitPartnerAce, "4s", "32.52.432.2", "54.A4.65.3", ".7..", false, 0},
        {"K-10-x-x opposite A-x", FindHonoursWithTenSuit, "4s", "32.KT54.43.2", "54.A4.65.3", "", false, 2},
        {"the jack was played", FindHonoursWithTenSuit, "4s", "32.KT54.43.2", "54.A4.65.3", ".J..", false, 0},
        {"J-10-9-8 opposite low cards", FindJackEightSuitPartnerLow, "4s", "32.JT98.43.2", "54.72.65.3", "", false, 2},
        {"partner's nine is not low", FindJackEightSuitPartnerLow, "4s", "32.JT98.43.2", "54.92.65.3", "", false, 0},
        {"K-J-10-9 sixth opposite low cards", FindLongJackSecondSuitPartnerLow, "4s", "32.KJT952.4.2", "54.743.65.3", "", false, 2},
        {"already the side's long suit", FindLongJackSecondSuitPartnerLow, "4s", "32.KJT952.4.2", "54.743.65.3", "", true, 0},
        {"Q-10-x opposite J-x-x, no master", FindSharedHonourSuitNoMaster, "4s", "32.QT5.43.2", "54.J72.65.3", "", false, 2},
        {"the ten is out", FindSharedHonourSuitNoMaster, "4s", "32.Q95.43.2", "54.J72.65.3", "", false, 0},
        {"the long suit with the queen out", FindSideLongSuitQueenOut, "4s", "32.AK5.43.2", "54.J72.65.3", "", true, 2},
        {"the queen held", FindSideLongSuitQueenOut, "4s", "32.AKQ.43.2", "54.J72.65.3", "", true, 0},
    };
    for (const Case& c : cases) {
        Side(c.Call, c.South, c.North, c.Played, c.HeartsLong);
        ChosenSuit = 0;
        CurSuit = 4;
        EXPECT_EQ(c.Find() ? ChosenSuit : 0, c.Want) << c.Name;
        EXPECT_EQ(CurSuit, 4) << c.Name;
    }
}

TEST(SideHonourSuitFinders, SharedHonoursSkipTheChosenSuit)
{
    Side("4s", "32.QT5.43.2", "54.J72.65.3", "", false);
    ChosenSuit = 2;
    EXPECT_FALSE(FindSharedHonourSuitNoMaster());
}

TEST(SideHonourSuitFinders, AceKingSuitWithJackAndTenHeldChoosesNothing)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool Want;
    } cases[] = {
        {"A-J-10-x opposite K-x-x", "32.AJT5.43.2", "54.K72.65.3", "", true},
        {"the ten is out", "32.AJ65.43.2", "54.K72.65.3", "", false},
        {"the suit was led", "32.AJT5.43.2", "54.K72.65.3", ".7..", false},
    };
    for (const Case& c : cases) {
        Side("4s", c.South, c.North, c.Played, false);
        ChosenSuit = 0;
        EXPECT_EQ(HasAKNoQSuitJackTenHeld(), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, 0) << c.Name;
    }
}
