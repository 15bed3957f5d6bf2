#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/second_hand/dummy_led_defence.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares, so the dummy (North) leads and East plays second after
// `played` cards of its own. East's card, or "undecided".
std::string EastsCard(const char* call, const char* north, const char* east, const char* lead, const char* played,
                      i32 playedByEast)
{
    ClearPlayRuleMemory();
    SetTable({call, 3, {north, east, "", ""}, played, {{1, lead}}, 2});
    OpeningLd = TOpeningLdRec{};
    PlayCounts.PlayedE = playedByEast;
    CurSuit = CurrentTrick[1].Suit;
    LowWinnerFoundF = BeatsWinnerF = false;
    FindLowestWinningCd(false);
    CurSuit = CurrentTrick[1].Suit;
    bool done = false;
    DefSecondCdDummyRules(done);
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(DummyLedLater, LaterRules)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* North;  // the dummy, after its lead
        const char* East;
        const char* Lead;
        const char* Played;
        i32 PlayedByEast;
        const char* Want;
    } cases[] = {
        {"A-J over the dummy's Q-x late: the jack", "3t", "Q5.A2..", "AJ.Q7..", "S2", "K.KQ..", 8, "SJ"},
        {"J-x-x-x thrown from beside J-x-x with its ace gone", "3t", ".AK2..", "..J432.J54", "H5", "S.Q..A", 6, "C2"},
        {"a count signal from a low doubleton: the higher card", "3t", "A5.2..", "97.Q7..", "S2", "", 1, "S9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(EastsCard(c.Call, c.North, c.East, c.Lead, c.Played, c.PlayedByEast), c.Want);
    }
}
