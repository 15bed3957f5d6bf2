// The competitive call after partner's notrump, through the decider: the
// Lebensohl relay over their weak two, 3NT and 2NT by points and shape,
// and the new suit. East deals and North acts after partner's notrump;
// hands are spades.hearts.clubs.diamonds.
#include <gtest/gtest.h>

#include "bidding/competitive/entries.h"
#include "core/auction_record.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/competitive_call_rows.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

constexpr i32 kNorth = 1;
constexpr i32 kEast = 2;

void WeakTwosOnly() { SetConvs({{"LebensohlF", 0}, {"EnemyTwoWeakBidF", 1}, {"TwoWeakBidF", 1}}); }
void LebensohlOverWeakTwos() { SetConvs({{"LebensohlF", 1}, {"EnemyTwoWeakBidF", 1}, {"TwoWeakBidF", 1}}); }

class CompetitiveAfterPartnerNotrump : public ::testing::TestWithParam<CompetitiveRow> {};

TEST_P(CompetitiveAfterPartnerNotrump, CallsAsTheRulesSay)
{
    const CompetitiveRow& row = GetParam();
    EXPECT_EQ(CompetitiveCallOf(row), row.Expected) << row.Name << ": " << row.Hand;
}

const CompetitiveRow kRows[] = {
    {"weak, no suit, partner's 2NT over their weak two: the Lebensohl clubs", "K32.32.QJ32.KQ32", kEast,
     {"2H", "2N", "P"}, "3C", LebensohlOverWeakTwos},
    {"the same hand without Lebensohl: pass", "K32.32.QJ32.KQ32", kEast, {"2H", "2N", "P"}, "P", WeakTwosOnly},
    {"20 flat facing partner's 1NT: 3NT", "AQ2.KQ32.AK2.Q32", kEast, {"1D", "1N", "P"}, "3N"},
    {"17 flat facing partner's 1NT: 2NT", "AQ2.KQ32.A32.Q32", kEast, {"1D", "1N", "P"}, "2N"},
    {"14 with five spades, partner's 1NT: pass", "KQ432.K32.Q32.32", kEast, {"1D", "1N", "P"}, "P"},
    // Over their weak two, partner's 3NT.
    {"22 flat with three aces and a small doubleton in their hearts: 6NT", "AK2.Q2.A432.AKQ2", kEast,
     {"2H", "3N", "P"}, "6N"},
    {"19 flat with three aces: 4NT", "AK2.Q32.A32.AQ32", kEast, {"2H", "3N", "P"}, "4N"},
    // Their second bid, or a passed hand: no notrump game try.
    {"20 flat after their 2C: pass", "AQ2.KQ32.AK2.Q32", kEast, {"1D", "1N", "2C"}, "P"},
    {"a passed hand with five spades and 16: pass", "KQJ32.K32.A32.Q2", kNorth, {"P", "1D", "1N", "P"}, "P"},
    {"a weak passed hand with five spades to the king: spades", "KJ432.32.Q32.J32", kNorth, {"P", "1D", "1N", "P"},
     "2S"},
    // No single longest suit has no top card to read.
    {"a weak passed hand with five spades and five hearts: pass", "KJ432.Q5432.2.2", kNorth, {"P", "1D", "1N", "P"},
     "P"},
};
INSTANTIATE_TEST_SUITE_P(Rows, CompetitiveAfterPartnerNotrump, ::testing::ValuesIn(kRows), RowNameOf<CompetitiveRow>);

} // namespace
