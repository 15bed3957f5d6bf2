// The slam-bound side's next call after partner's splinter, from a fixed
// hand and auction: North opened, South splintered, spades agreed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/opener_rebid/slam_call_chooser.h"
#include "core/bid_memory.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct SlamRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    WideChar Strain;     // the strain chosen
    WideChar Level;      // Auction.NewLevel, ' ' when not read
    bool NoCall;
};

void RunRow(const SlamRow& row)
{
    ResetDoubleState();
    SetConvs({{"RKCF", 0}, {"GerberF", 0}});
    SetUpTurn(row.Hand, 1, row.Calls);
    SplinterBid.Bidder = 'S';
    SplinterBid.Strain = 'c';
    SetSideAgreedSuit('s');
    CurSuit = kClubs;  // the caller leaves the cursor on the last call's suit
    bool decided = false, noCall = true;
    WideChar strain = 'b';
    ChooseSlamCall(decided, noCall, strain);
    EXPECT_TRUE(decided) << row.Name;
    EXPECT_EQ(noCall, row.NoCall) << row.Name;
    EXPECT_EQ(strain, row.Strain) << row.Name;
    if (row.Level != ' ') {
        EXPECT_EQ(Auction.NewLevel, row.Level) << row.Name;
    }
}

const std::vector<std::string> kSplinter = {"1S", "P", "4C", "P"};
const std::vector<std::string> kSplinterDoubled = {"1S", "P", "4C", "X"};

TEST(ChooseSlamCall, ChoosesByTheLastCallSuitAndTheControls)
{
    const SlamRow rows[] = {
        {"weak clubs and an ace beside: the cheapest ace cue", "AKQ54.K54.32.A32", kSplinter, 'd', ' ', false},
        {"wasted club honours: sign off in the agreed suit", "AKJ54.A54.KJ2.32", kSplinter, 's', '1', false},
        {"doubled splinter with the club king second: ask for aces", "AKQ5.K54.AK2.A32", kSplinterDoubled, 't',
         '4', false},
        {"the same with a weak doubleton beside: cue the club ace instead", "AKQ54.K54.AK2.32", kSplinterDoubled,
         'c', ' ', false},
    };
    for (const SlamRow& row : rows) RunRow(row);
}

// With no strain agreed there is nothing to sign off in: no call is chosen
// rather than a bid with no strain.
TEST(ChooseSlamCall, NoAgreedStrainChoosesNoCall)
{
    ResetDoubleState();
    SetConvs({{"RKCF", 0}, {"GerberF", 0}});
    SetUpTurn("AKJ54.A54.KJ2.32", 1, kSplinter);
    SplinterBid.Bidder = 'S';
    SplinterBid.Strain = 'c';
    CurSuit = kClubs;
    bool decided = false, noCall = false;
    WideChar strain = 'b';
    ChooseSlamCall(decided, noCall, strain);
    EXPECT_TRUE(decided);
    EXPECT_TRUE(noCall);
    EXPECT_EQ(strain, 'b');
}

} // namespace
