// The round dispatchers route a seat's call by its partnership's round
// counter.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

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
    for (i32 round : {9, 10, 11, 250, -1}) {
        FreshDeal(2);
        DealState.RoundEW = round;
        ActAs(2);
        const i32 before = RecordedCallCount();
        RoundDispatchEW();
        // The late deciders end every turn in one call: a bare hand passes.
        EXPECT_EQ(RecordedCallCount(), before + 1) << round;
        EXPECT_EQ(LastCallText(), "P") << round;
    }
}

// The fourth round goes to the round-four decider, which always ends the
// turn in one call.
TEST(RoundDispatch, TheFourthRoundMakesOneCall)
{
    FreshDeal(2);
    DealState.RoundEW = 4;
    ActAs(2);
    const i32 before = RecordedCallCount();
    RoundDispatchEW();
    EXPECT_EQ(RecordedCallCount(), before + 1);
}

// The 1NT opener's next call while partner's transfer is pending and the
// left-hand opponent has bid over it at the three level: over a minor
// transfer the opener passes; over a major transfer the call goes to the
// partnership's decider after interference, which passes over their
// first bid at the three level.
struct TransferOverCallRow {
    const char* Name;
    i32 Dealer;
    std::vector<std::string> Calls;
    const char* Hand;
    const char* Expected;  // "" when the round-2 rules leave the call
};

void PrintTo(const TransferOverCallRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class TransferOverInterference : public ::testing::TestWithParam<TransferOverCallRow> {};

TEST_P(TransferOverInterference, OpenerAnswers)
{
    const TransferOverCallRow& row = GetParam();
    const i32 seat = SetUpTurn(row.Hand, row.Dealer, row.Calls);
    TransferPendingF = true;
    const i32 before = RecordedCallCount();
    if (IsNorthSouth(seat)) RoundDispatchNS();
    else RoundDispatchEW();
    const std::string call = RecordedCallCount() > before ? LastCallText() : "";
    EXPECT_EQ(call, row.Expected);
}

const TransferOverCallRow kTransferOverCallRows[] = {
    {"north passes a transfer to clubs overcalled with 3H", 1, {"1N", "P", "2S", "3H"}, "AQ4.KJ3.K942.Q85", "P"},
    {"east passes a transfer to clubs overcalled with 3H", 2, {"1N", "P", "2S", "3H"}, "AQ4.KJ3.K942.Q85", "P"},
    {"a transfer to hearts overcalled with 3C passes", 1, {"1N", "P", "2D", "3C"}, "AQ4.KJ3.K942.Q85", "P"},
};

INSTANTIATE_TEST_SUITE_P(Rows, TransferOverInterference, ::testing::ValuesIn(kTransferOverCallRows),
                         [](const ::testing::TestParamInfo<TransferOverCallRow>& info) {
                             std::string name;
                             for (const char* p = info.param.Name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name + "_" + std::to_string(info.index);
                         });
