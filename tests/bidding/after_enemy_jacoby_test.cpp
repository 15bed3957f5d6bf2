// The call over the opponents' Jacoby 2NT: West opens 1S, North passes and
// East answers 2NT (a game-forcing raise). South, straight over the 2NT,
// preempts with a seven-card suit, bids a good six-card suit, doubles for
// take-out when short in spades with four cards in each other suit, and
// otherwise passes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/dispatch/round_dispatch.h"
#include "core/auction_record.h"
#include "core/prefs.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    const char* Expected;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<Row>;

class OverTheirJacobyTwoNotrump : public ::testing::TestWithParam<Row> {};

TEST_P(OverTheirJacobyTwoNotrump, SouthCallsAsTheHandSays)
{
    PrefsRestore restore;
    SetConvs({{"Jacoby2NT", 1}});
    const Row& row = GetParam();
    SetUpTurn(row.Hand, kWest, {"1S", "P", "2NJ"});
    const i32 before = RecordedCallCount();
    RoundDispatchNS();
    ASSERT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    EXPECT_EQ(LastCallText(), row.Expected) << row.Name;
}

const Row kRows[] = {
    {"seven good hearts preempt", "2.KQJT932.Q32.32", "4H"},
    {"six good hearts and nine points bid three hearts", "32.KQJT93.K32.32", "3H"},
    {"six poor hearts pass", "32.975432.KQ2.A2", "P"},
    {"a singleton spade and four cards in each other suit double", "2.KJ32.Q432.K432", "X"},
    {"the same shape with six points passes", "2.J432.Q432.K432", "P"},
    {"a spade void with four hearts, four clubs and five diamonds doubles", ".KJ32.Q432.K5432", "X"},
};

INSTANTIATE_TEST_SUITE_P(Rows, OverTheirJacobyTwoNotrump, ::testing::ValuesIn(kRows), RowName);

} // namespace
