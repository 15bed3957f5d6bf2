// The round-four rules after the side's two-over-one answer, first block,
// reached through the round dispatcher at the side's fifth call: five of
// the agreed minor over partner's jump to four, the pass with too little
// after partner's jump, and 3NT over partner's diamonds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sides.h"
#include "tests/bidding/round4_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

const std::vector<ConvSetting> kBlackwood = {{"BlackWoodF", 1}, {"GerberF", 0}};

// 1D, 2C, 2H, partner's 4D: three levels above the first bid.
const std::vector<std::string> kDiamondsJumpedToFour = {"1D", "P", "2C", "P", "2H", "P", "4D", "P"};
// 1S, 2C, 2H, partner's 4S.
const std::vector<std::string> kSpadesJumpedToFour = {"1S", "P", "2C", "P", "2H", "P", "4S", "P"};
// 1D, 2C, 2D, partner's 3D.
const std::vector<std::string> kDiamondsRaised = {"1D", "P", "2C", "P", "2D", "P", "3D", "P"};

struct SlamTryRow {
    const char* rule;
    const char* hand;
    const std::vector<std::string>* calls;
    WideChar agreed;
    const char* expected;
};

class Round4TwoOverOneSlamTry : public ::testing::TestWithParam<SlamTryRow> {};

TEST_P(Round4TwoOverOneSlamTry, MakesTheRulesCall)
{
    const SlamTryRow& row = GetParam();
    Round4Marks marks;
    marks.Agreed = row.agreed;
    const i32 before = SetUpNorthsFifthCall(row.hand, *row.calls, kBlackwood, marks);
    MarkSideTwoOverOne();
    RoundDispatchNS();
    ASSERT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    EXPECT_EQ(LastCallText(), row.expected) << row.rule;
}

const SlamTryRow kRows[] = {
    // A minor agreed, partner's jump to four of it, 18 to 21: five.
    {"five of the agreed minor", "K2.AQ32.32.AQJ32", &kDiamondsJumpedToFour, 'd', "5D"},
    // Partner's jump to four of the first suit, no suit agreed and no
    // singleton: pass.
    {"pass over the jump without a slam try", "AQJ52.KJ32.Q2.K3", &kSpadesJumpedToFour, 'b', "P"},
    // Diamonds agreed, three of them and balanced: 3NT.
    {"3NT over partner's diamonds", "KQ43.AJ4.K52.Q32", &kDiamondsRaised, 'd', "3N"},
};

INSTANTIATE_TEST_SUITE_P(Rows, Round4TwoOverOneSlamTry, ::testing::ValuesIn(kRows));

TEST(Round4TwoOverOneStoppers, TheirFourLevelContractOverPartnersRebidIsDoubled)
{
    // 1S, 2C, 3C, partner's 3S and West's 4D: the second suit was raised,
    // partner rebid the first, and with a stopper found their four-level
    // contract is doubled for penalty.
    const std::vector<std::string> calls = {"1S", "P", "2C", "P", "3C", "P", "3S", "4D"};
    const i32 before = SetUpNorthsFifthCall("AQJ52.K32.KQ32.2", calls, kBlackwood, {});
    MarkSideTwoOverOne();
    RoundDispatchNS();
    ASSERT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    EXPECT_EQ(LastCallText(), "X");
}

} // namespace
