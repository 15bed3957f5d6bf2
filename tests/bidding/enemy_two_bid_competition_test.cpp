// The overcaller's take-out double of the opponents' two-level suit once
// partner has passed: West opens, North overcalls 1S, and the opponents
// stop in two of a suit. North doubles with shortness in their suit, three
// or more cards in the unbid suits and extra values, when their card plays
// two-bids (weak or strong); otherwise the later rebid rules decide.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/prefs.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Hand;                // spades.hearts.clubs.diamonds
    std::vector<std::string> Calls;  // from West's deal
    std::vector<ConvSetting> Convs;
    const char* Expected;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<Row>;

class OverTheirTwoLevelSuit : public ::testing::TestWithParam<Row> {};

TEST_P(OverTheirTwoLevelSuit, NorthCallsAsTheHandSays)
{
    PrefsRestore restore;
    const Row& row = GetParam();
    SetConvs(row.Convs);
    EXPECT_EQ(CallAfter(row.Hand, kWest, row.Calls), row.Expected) << row.Name;
}

const std::vector<std::string> kOpenerRebidsHearts = {"1H", "1S", "2H", "P", "P"};
const std::vector<std::string> kOpenerBidsHearts = {"1C", "1S", "P", "P", "2H"};
const std::vector<ConvSetting> kTheyPlayNoTwoBids = {{"EnemyTwoWeakBidF", 0}, {"EnemyTwoStrongBidF", 0}};
const std::vector<ConvSetting> kTheyPlayStrongTwos = {{"EnemyTwoWeakBidF", 0}, {"EnemyTwoStrongBidF", 1}};

const Row kRows[] = {
    {"singleton heart, 17 HCP, both minors covered: double", "AKJ54.2.KQ3.A432", kOpenerRebidsHearts, {}, "X"},
    {"doubleton heart, 17 HCP, both minors covered: double", "AKJ54.32.KQ3.A43", kOpenerRebidsHearts, {}, "X"},
    {"their second suit: diamonds covered, double", "AKJ54.2.KQ3.A432", kOpenerBidsHearts, {}, "X"},
    {"they play strong twos: double", "AKJ54.2.KQ3.A432", kOpenerRebidsHearts, kTheyPlayStrongTwos, "X"},
    {"they play no two-bids: no double", "AKJ54.2.KQ3.A432", kOpenerRebidsHearts, kTheyPlayNoTwoBids, "3D"},
    {"only two diamonds: no double", "AKJ54.32.KQJ3.A4", kOpenerBidsHearts, {}, "P"},
    {"three hearts: no double", "AKJ5.432.KQ3.A43", kOpenerRebidsHearts, {}, "P"},
};

INSTANTIATE_TEST_SUITE_P(Rows, OverTheirTwoLevelSuit, ::testing::ValuesIn(kRows), RowName);

} // namespace
