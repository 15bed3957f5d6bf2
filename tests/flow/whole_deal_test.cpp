#include <gtest/gtest.h>

#include <cstdio>

#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/auto_driver.h"
#include "flow/trick_loop.h"
#include "platform/headless/headless_platform.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_checks.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct DealRun {
    bool Played = false;
    std::string Problem;
    PlayedDealFacts Facts;
    i32 TricksNSCounted = 0;
};

DealRun PlayOne(int board)
{
    DealRun r;
    DealRecord rec = RunOneDeal(board);
    if (rec.PassedOut) return r;
    r.Played = AllTricks.Winner[13] != 0;
    r.TricksNSCounted = PlayCounts.TricksNS;
    if (r.Played) r.Problem = CheckPlayedDeal(r.Facts);
    return r;
}

} // namespace

TEST(WholeDeal, FiveHundredSeededDealsArePlayedLegallyToTheEnd)
{
    PrepareHeadlessRun(7);
    auto& hp = dynamic_cast<HeadlessPlatform&>(Plat());
    int played = 0, contracts = 0;
    for (int board = 1; board <= 500; ++board) {
        DealRun r = PlayOne(board);
        if (Auction.Contract.Level >= '1' && Auction.Contract.Level <= '7') ++contracts;
        if (!r.Played) continue;
        ++played;
        ASSERT_EQ(r.Problem, "") << "board " << board;
        ASSERT_EQ(r.Facts.Cards.size(), 52u) << "board " << board;
        EXPECT_EQ(r.Facts.TricksNS, r.TricksNSCounted) << "board " << board;
    }
    EXPECT_EQ(hp.ultimatums, 0);
    EXPECT_EQ(MissingCardErrors, 0);
    EXPECT_GT(played, 400) << "contracts " << contracts;
    std::printf("played %d of %d contracts, card guard %ld\n", played, contracts, CardGuardActivations);
}
