// The fourth call after a takeout-double auction: whatever the hand, the
// turn ends in exactly one call; a pass leaves the side's fourth-bid cell
// as it was, the call maker's weak-hand check is off once the first rules
// are past (the pass over partner's pass or double comes before them), and
// the caller's CurSuit comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/competitive/entries.h"
#include "core/auction_record.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct FourthRow {
    const char* Name;
    const char* Hand;  // South's, East deals
    std::vector<std::string> Calls;
    bool PartnerBidLast = true;  // the weak-hand check goes off only past the pass over partner's non-bid
};

TEST(TakeoutDoubleFourthCall, OneCallAndTheCellKeptOnAPass)
{
    const FourthRow rows[] = {
        {"partner answered in a suit", "AQ32.3.KJ32.A432", {"1H", "X", "P", "2C", "P", "2S", "P", "3S", "P"}},
        {"partner answered in notrump", "AQ32.3.KJ32.A432", {"1H", "X", "P", "1N", "P", "2S", "P", "2N", "P"}},
        {"partner passed", "AQ32.32.KJ32.A32", {"1H", "X", "P", "2C", "P", "2S", "X", "P", "P"}, false},
    };
    for (const FourthRow& row : rows) {
        PrefsRestore keep;
        SetUpTurn(row.Hand, 2, row.Calls);
        TCallRec before = kEmptyCall;
        SideFourthBid(before);
        const i32 reviewBefore = RecordedCallCount();
        CurSuit = kDiamonds;
        LevelFixedF = false;
        TkOutDblFourthCall();
        EXPECT_EQ(RecordedCallCount(), reviewBefore + 1) << row.Name;
        EXPECT_EQ(CurSuit, kDiamonds) << row.Name;
        if (LastCallText() == "P") {
            TCallRec after = kEmptyCall;
            SideFourthBid(after);
            EXPECT_EQ(after, before) << row.Name;
            EXPECT_EQ(LevelFixedF, row.PartnerBidLast) << row.Name;
        }
    }
}

} // namespace
