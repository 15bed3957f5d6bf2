// The control bid after our reverse and partner's raise of the agreed minor,
// called as the opener's third-call decider calls it (the contract at the
// three level, a reverse made, the minor agreed): the call it makes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/late_rounds/entries.h"
#include "core/auction_record.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/openers_third_call_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct ReverseRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    WideChar Agreed;
    const char* Expected;
    i32 AdjustedPoints = -1;
};

void PrintTo(const ReverseRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<ReverseRow>;

std::string RunControlBid(const ReverseRow& row)
{
    SetUpOpenersThirdCall(row.Hand, row.Calls, {}, {.Agreed = row.Agreed, .Reverse = true});
    if (row.AdjustedPoints >= 0) AdjPts = row.AdjustedPoints;
    const i32 before = RecordedCallCount();
    ReverseControlBid();
    EXPECT_EQ(RecordedCallCount(), before + 1) << "one call, always";
    return RecordedCallCount() == before ? "" : LastCallText();
}

class ReverseControlBidRows : public ::testing::TestWithParam<ReverseRow> {};

TEST_P(ReverseControlBidRows, BidsAsItsRuleSays)
{
    const ReverseRow& row = GetParam();
    EXPECT_EQ(RunControlBid(row), row.Expected) << row.Name;
}

// 1H - 2C - 2S (reverse) - 3C: clubs agreed after a heart opening.
const std::vector<std::string> kClubsAfterHearts = {"1H", "P", "2C", "P", "2S", "P", "3C", "P"};
// 1D - 1S - 2H (reverse) - 3D: diamonds agreed after a diamond opening.
const std::vector<std::string> kDiamondsAfterDiamonds = {"1D", "P", "1S", "P", "2H", "P", "3D", "P"};
// 1D - (1S) - 2C - 2H (reverse) - 3D: their spades to stop.
const std::vector<std::string> kDiamondsTheyBid = {"1D", "1S", "2C", "P", "2H", "P", "3D", "P"};

const ReverseRow kRows[] = {
    {"diamonds topped higher than spades: diamonds", "Q32.AKJ32.KQ2.A2", kClubsAfterHearts, 'c', "3D"},
    {"equal top cards: the second suit of the pair, spades", "A32.AKJ32.KQ2.A2", kClubsAfterHearts, 'c', "3S"},
    {"spades topped higher: spades", "A32.AKJ32.KQ32.Q", kClubsAfterHearts, 'c', "3S"},
    {"void in both: still the second suit", ".AKJ432.KQJ5432.", kClubsAfterHearts, 'c', "3S"},
    {"no pair of the table: the first singleton", "2.AKQ2.K32.AQ432", kDiamondsAfterDiamonds, 'd', "3S"},
    {"no pair, no singleton, their suit unstopped: pass", "32.AKQ2.K32.AQ32", kDiamondsTheyBid, 'd', "P"},
    {"no pair, no singleton, their suit stopped: the seat passes all the same", "A2.AKQ2.K32.Q432", kDiamondsTheyBid,
     'd', "P"},
};
INSTANTIATE_TEST_SUITE_P(ControlBid, ReverseControlBidRows, ::testing::ValuesIn(kRows), RowName);

} // namespace
