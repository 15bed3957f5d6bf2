// Seeded deals through the headless driver: every first call of a computer
// seat is one legal call that the seat makes itself, so the auction loop's
// guard never has to stand in for it.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <vector>

#include "bidding/dispatch/round_dispatch.h"
#include "flow/auction_loop.h"
#include "flow/auto_driver.h"
#include "core/prefs.h"
#include "tests/support/bidding_fixture.h"
#include "core/auction_record.h"

using namespace kestrix;

namespace {

long FirstCalls = 0, FirstCallFaults = 0, Openings = 0;

i32 ReviewKeyCount() { return RecordedCallCount(); }

void CheckedComputerCall()
{
    const bool ns = BidSeat == 1 || BidSeat == 3;
    const i32 round = ns ? DealState.RoundNS : DealState.RoundEW;
    const std::vector<RecordedCall> before = AuctionCalls;
    const i32 count = ReviewKeyCount();
    if (ns) RoundDispatchNS();
    else RoundDispatchEW();
    if (round != 0) return;
    ++FirstCalls;
    if (ReviewKeyCount() != count + 1) {
        ++FirstCallFaults;
        return;
    }
    const RecordedCall* node = LastRecordedCall();
    const RecordedCall call{node->By, node->Level, node->Strain};
    if (call.By != BidLetter || !IsLegalCall(before, call)) ++FirstCallFaults;
    if (call.Level >= '1' && call.Level <= '7') ++Openings;
}

} // namespace

TEST(FirstCallDeals, EveryFirstCallIsOneLegalCallOfTheSeat)
{
    ComputerCallOverride = &CheckedComputerCall;
    AutoOptions opts;
    opts.Seed = 20261214;
    opts.Deals = 1000;
    std::ostringstream pbn;
    const AutoSummary s = RunAutoDeals(opts, pbn);
    ComputerCallOverride = nullptr;

    EXPECT_EQ(s.DealsCompleted, 1000);
    EXPECT_EQ(s.Ultimatums, 0);
    EXPECT_GT(FirstCalls, 2000);
    EXPECT_EQ(FirstCallFaults, 0);
    // A good share of the first calls are bids: the seats do open.
    EXPECT_GT(Openings, 600);
    RecordProperty("CallGuardActivations", static_cast<int>(s.CallGuardActivations));
    std::printf("first calls %ld, openings %ld, faults %ld, guard %ld\n", FirstCalls, Openings, FirstCallFaults, s.CallGuardActivations);
}

// The same over other convention cards, both sides playing them.
TEST(FirstCallDeals, OtherCardsToo)
{
    const std::vector<std::vector<kestrix::test::ConvSetting>> cards = {
        {{"ACOLF", 1}, {"AmStdF", 0}, {"EnemyACOLF", 1}, {"EnemyAmStdF", 0}},
        {{"ACOLF", 1}, {"AmStdF", 0}, {"BenjF", 1}, {"EnemyACOLF", 1}, {"EnemyAmStdF", 0}, {"EnemyBenjF", 1}},
        {{"TwoWeakBidF", 0}, {"TwoStrongBidF", 1}, {"EnemyTwoWeakBidF", 0}, {"EnemyTwoStrongBidF", 1}},
        {{"T12_14", 1}, {"T15_17", 0}, {"EnemyT16_18", 1}, {"EnemyT15_17", 0}, {"Advanced", 0}, {"Basic", 1}},
    };
    std::uint64_t seed = 77;
    for (const auto& card : cards) {
        Prefs = TPrefsRec{};
        kestrix::test::SetConvs(card);
        FirstCalls = FirstCallFaults = Openings = 0;
        ComputerCallOverride = &CheckedComputerCall;
        AutoOptions opts;
        opts.Seed = seed++;
        opts.Deals = 250;
        std::ostringstream pbn;
        const AutoSummary s = RunAutoDeals(opts, pbn);
        ComputerCallOverride = nullptr;
        EXPECT_EQ(s.DealsCompleted, 250);
        EXPECT_EQ(s.Ultimatums, 0);
        EXPECT_EQ(FirstCallFaults, 0) << "card " << seed;
        EXPECT_GT(Openings, 150) << "card " << seed;
    }
}
