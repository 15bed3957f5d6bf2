#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/second_hand/defender_second.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares and leads; West plays second with the dummy (North) to
// play third.
void SetDeclarerLed(const char* call, const char* north, const char* west, const char* lead, const char* played)
{
    ClearPlayRuleMemory();
    SetTable({call, 3, {north, "", "", west}, played, {{3, lead}}, 4});
    OpeningLd = TOpeningLdRec{};
    AvoidSuit = 0;
    CurSuit = CurrentTrick[1].Suit;
    LowWinnerFoundF = BeatsWinnerF = false;
    FindLowestWinningCd(false);
    CurSuit = CurrentTrick[1].Suit;
}

} // namespace

TEST(DefenderBelowMaster, ChoosesTheCardUnderOrOverTheDeclarersLead)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* North;  // the dummy, to play third
        const char* West;
        const char* Lead;
        const char* Played;
        bool DummyOutOfLed;
        const char* Want;
    } cases[] = {
        {"the ace over the king from A-Q-x", "3t", "J32.Q76.K82.5432", "AQ5.J2.Q3.T98", "SK", "", false, "SA"},
        {"K-x ducks the ace of the dummy's long suit", "4h", "QJ5432.K76.K8.2", "K7.J2.Q3.T98", "SA", "", false, "S7"},
        {"a king made master wins with the seven", "4h", "..K82.J432", "K72.J2.Q3.T98", "S5", "A...", true, "S7"},
    };
    for (const Case& c : cases) {
        SetDeclarerLed(c.Call, c.North, c.West, c.Lead, c.Played);
        if (c.DummyOutOfLed) ShowedOutOf(kNorth, kSpades) = true;
        bool done = false;
        DefSecondCdRules(done);
        EXPECT_TRUE(done) << c.Name;
        EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
    }
}
