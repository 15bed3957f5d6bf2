#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

// One notrump by East, late: dummy (West) leads the diamond ten and North,
// void in diamonds with the spade nine-seven and the bare heart ace, keeps
// its suits against dummy's. The discard names one of North's cards, never
// the suit led it cannot follow.
TEST(KeptSuitDiscard, DoubletonOverDummyDiscardsFromAHeldSuit)
{
    const Table t{"1t", 2, {"97.A..", "J.T8..", ".J5..7", "8...9"},
                  "AKQT65432.KQ976432.AKQJT98765432.AKQJT865432", {{4, "DT"}}, 1};
    SetTable(t);
    PlayCounts.PlayedN = PlayCounts.PlayedE = PlayCounts.PlayedS = 10;
    PlayCounts.PlayedW = 11;
    ShowedOut[1][kSpades] = true;  // South has shown out of spades
    i32 seat = 0;
    ChooseFollowingCd(seat);
    EXPECT_EQ(seat, 1);
    const std::string card = CursorCardText();
    EXPECT_TRUE(card[0] == 'S' || card[0] == 'H') << card;
}
