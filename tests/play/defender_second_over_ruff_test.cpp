#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/second_hand/defender_second.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

// Two spades by West, who leads the club jack; North, second hand and void
// in clubs, sees dummy (East) void in clubs with the spade eight-seven.
// Looking for dummy's master suit on the way moves the chosen suit to
// diamonds, where North holds one card: the ruff still plays the lowest
// spade over dummy's, the queen, and names no empty diamond slot.
TEST(DefenderSecondOverRuff, RuffOverDummyStaysInTrumps)
{
    const Table t{"2s", 4, {"AKQ.KQT9..9", "87.AJ52..AJ", ".843.T.K865", "5.76.974.Q"},
                  "JT96432..AKQJ86532.T7432", {{4, "CJ"}}, 1};
    SetTable(t);
    PlayCounts.PlayedN = PlayCounts.PlayedE = PlayCounts.PlayedS = 5;
    PlayCounts.PlayedW = 6;
    ShowedOut[1][kSpades] = true;  // South has shown out of trumps
    i32 seat = 0;
    ChooseFollowingCd(seat);
    EXPECT_EQ(seat, 1);
    EXPECT_EQ(CursorCardText(), "SQ");
}

// The same trick through the defender's second-hand rules alone.
TEST(DefenderSecondOverRuff, SecondHandRulesRuffOverDummy)
{
    const Table t{"2s", 4, {"AKQ.KQT9..9", "87.AJ52..AJ", ".843.T.K865", "5.76.974.Q"},
                  "JT96432..AKQJ86532.T7432", {{4, "CJ"}}, 1};
    ClearPlayRuleMemory();
    SetTable(t);
    PlayCounts.PlayedN = PlayCounts.PlayedE = PlayCounts.PlayedS = 5;
    PlayCounts.PlayedW = 6;
    ShowedOut[1][kSpades] = true;  // South has shown out of trumps
    OpeningLd = TOpeningLdRec{};
    CurSuit = CurrentTrick[1].Suit;
    LowWinnerFoundF = BeatsWinnerF = false;
    FindLowestWinningCd(false);
    CurSuit = CurrentTrick[1].Suit;
    bool done = false;
    DefSecondCdRules(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(CursorCardText(), "SQ");
}
