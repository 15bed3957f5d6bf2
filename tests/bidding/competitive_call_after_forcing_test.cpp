// The competitive call after a forcing or cue-bid sequence, through the
// decider: the side is committed, so the seat names a suit. Two equal long
// suits, the fresh suit (game in a good major, notrump with a flat minor
// after partner's cue bid of their weak two), the unbid major, and the
// check that gives way to the pass when the choice is their last suit.
// East deals and North acts; the side flag is up for every row.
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

constexpr i32 kEast = 2;

// The side has made its game-forcing cue bid.
void SideForcing() { SetSideFlag(true); }
void SideForcingOverWeakTwos()
{
    SetSideFlag(true);
    SetConvs({{"TwoWeakBidF", 1}, {"EnemyTwoWeakBidF", 1}});
}

class CompetitiveAfterForcing : public ::testing::TestWithParam<CompetitiveRow> {};

TEST_P(CompetitiveAfterForcing, CallsAsTheRulesSay)
{
    const CompetitiveRow& row = GetParam();
    EXPECT_EQ(CompetitiveCallOf(row), row.Expected) << row.Name << ": " << row.Hand;
}

const CompetitiveRow kRows[] = {
    {"five spades and five hearts: the higher at the cheapest level", "AKJ32.KQJ32.2.2", kEast, {"1D", "2D", "P"},
     "2S", SideForcing},
    {"five spades and five clubs after their spades: the higher, spades", "AKJ32.2.KQJ32.2", kEast, {"1S", "2S", "P"},
     "3S", SideForcing},
    {"five spades headed by A-K-J: game", "AKJ32.Q32.K32.32", kEast, {"1D", "2D", "P"}, "4S", SideForcing},
    {"five small spades: the cheapest spades", "A5432.Q32.K32.32", kEast, {"1D", "2D", "P"}, "2S", SideForcing},
    {"flat clubs with their diamonds held after partner's cue bid of their weak two: notrump", "K32.Q32.AKJ32.K2",
     kEast, {"2D", "3D", "P"}, "3N", SideForcingOverWeakTwos},
    {"four of each major, they bid diamonds and spades: hearts", "Q32.KJ32.KQ32.32", kEast, {"1D", "2D", "2S"}, "3H",
     SideForcing},
    {"four of each major after their spades and clubs: spades", "KQ32.KJ32.Q32.32", kEast, {"1S", "2S", "3C"}, "3S",
     SideForcing},
    {"four of each major after their diamonds and spades: their last suit, pass", "KQ32.KJ32.Q32.32", kEast,
     {"1D", "2D", "2S"}, "P", SideForcing},
    {"flat with their twice-bid diamonds held: notrump", "K32.Q32.A432.KJ2", kEast, {"1D", "2D", "3D"}, "3N",
     SideForcing},
    // They have bid once.
    {"four of each major over their clubs: hearts", "KQ32.KJ32.Q32.32", kEast, {"1C", "2C", "P"}, "2H", SideForcing},
    {"no suit of its own beside their spades: pass", "KQ32.Q32.Q32.J32", kEast, {"1S", "2S", "P"}, "P", SideForcing},
};
INSTANTIATE_TEST_SUITE_P(Rows, CompetitiveAfterForcing, ::testing::ValuesIn(kRows), RowNameOf<CompetitiveRow>);

} // namespace
