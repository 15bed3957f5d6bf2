// The round dispatchers route a seat's call by its partnership's round
// counter.
#include <gtest/gtest.h>

#include "bidding/dispatch/round_dispatch.h"
#include "core/calls.h"
#include "core/evaluation.h"
#include "core/seats.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"
#include "core/auction_record.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(RoundDispatch, APartnershipThatOnlyPassedMakesItsFirstCallAgain)
{
    EXPECT_EQ(CallOf(1, "8642.J53.Q72.943", 1), "P");
    for (i32 seat = 2; seat <= 4; ++seat) {
        ActAs(seat);
        PassBid();
        CountPass();
    }
    EXPECT_EQ(DealState.RoundNS, 0);
    const i32 before = RecordedCallCount();
    ActAs(1);
    RoundDispatchNS();
    EXPECT_EQ(RecordedCallCount(), before + 1);  // the first-call decider always calls
    EXPECT_EQ(LastCallText(), "P");
}

TEST(RoundDispatch, SouthsHintAfterNorthOpenedGoesToTheSecondRound)
{
    EXPECT_EQ(CallOf(1, "AQ4.KJ3.K942.Q85", 1), "1N");
    EXPECT_EQ(DealState.RoundNS, 1);
    ActAs(2);
    PassBid();
    CountPass();
    SetDealtHandSHCD(3, "8642.J53.Q72.943");
    BuildPointTable();
    ActAs(3);
    const i32 before = RecordedCallCount();
    RoundDispatchNS();
    // The notrump responder's rules decide: a flat three-count passes.
    EXPECT_EQ(RecordedCallCount(), before + 1);
    EXPECT_EQ(LastCallText(), "P");
}

TEST(RoundDispatch, HighAndNegativeCountersGoToTheLastDecider)
{
    for (i32 round : {4, 9, 10, 11, 250, -1}) {
        FreshDeal(2);
        DealState.RoundEW = round;
        ActAs(2);
        const i32 before = RecordedCallCount();
        RoundDispatchEW();
        EXPECT_EQ(RecordedCallCount(), before) << round;
    }
}
