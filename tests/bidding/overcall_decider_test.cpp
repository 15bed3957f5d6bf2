// The overcall decider and the call over a three-level opening, from fixed
// hands and auctions: each row gives the auction before the seat, its hand
// and the call its outcome stands for.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/competitive/entries.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/sides.h"
#include "tests/bidding/competitive_support.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct DeciderRow {
    const char* Name;
    i32 Dealer;
    std::vector<std::string> Calls;
    const char* Hand;  // spades.hearts.clubs.diamonds
    const char* Expected;
};

void PrintTo(const DeciderRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<DeciderRow>;

std::string OvercallOf(const DeciderRow& row)
{
    SeatWith(row.Hand, row.Dealer, row.Calls);
    const i32 before = RecordedCallCount();
    bool made = false;
    WideChar strain = 'b';
    ChooseOvercall(made, strain);
    return CallFromOutcome(made, strain, before);
}

class Overcall : public ::testing::TestWithParam<DeciderRow> {};

TEST_P(Overcall, DecidesAsTheRulesSay)
{
    const DeciderRow& row = GetParam();
    EXPECT_EQ(OvercallOf(row), row.Expected) << row.Name << ": " << row.Hand;
}

// East deals and opens; South acts.
const DeciderRow kOvercallRows[] = {
    {"penalty double of 1NT with 15 total points or more", 2, {"1N"}, "KQ4.AJ3.K942.K85", "X"},
    {"1NT over a minor with a stopper", 2, {"1D"}, "K42.AJ3.Q94.KJ85", "1N"},
    {"jump overcall with a good six-card major", 2, {"1C"}, "KQJ963.K4.72.J85", "2S"},
    {"Michaels cue bid with both majors", 2, {"1C"}, "AKJ63.KQJ52.7.A8", "2C"},
    {"double with nineteen", 2, {"1C"}, "AK74.KQ3.7.AKJ85", "X"},
    {"pass over a slam", 2, {"6S"}, "Q9874.A32.762.85", "P"},
    {"nothing to say: no decision", 2, {"1S"}, "842.Q73.9752.J84", ""},
};

INSTANTIATE_TEST_SUITE_P(Rows, Overcall, ::testing::ValuesIn(kOvercallRows), RowName);

// A take-out double of a three-level preempt is asked of the caller, who
// makes it: the call-decided byte and the take-out mark, nothing decided.
TEST(OverPreempt, AsksForATakeoutDoubleWithBothMajors)
{
    SeatWith("AJ84.KQ73.82.AJ5", 2, {"3C"});
    bool done = false;
    WideChar strain = 'b';
    CallOverOppPreempt(done, strain);
    EXPECT_FALSE(done);
    EXPECT_TRUE(CallFlags[0]);
    EXPECT_TRUE(SideDblF);
}

TEST(OverPreempt, FlatEighteenWithAStopperBidsNotrump)
{
    SeatWith("AK4.KQ3.A94.QJ85", 2, {"3D"});
    bool done = false;
    WideChar strain = 'b';
    CallOverOppPreempt(done, strain);
    EXPECT_TRUE(done);
    EXPECT_EQ(strain, 't');
    EXPECT_EQ(Auction.NewLevel, '1');
}

// The overcall decider doubles for the caller over a three-level opening.
TEST(OverPreempt, TheOvercallDeciderMakesTheRequestedDouble)
{
    const DeciderRow row{"", 2, {"3C"}, "AJ84.KQ73.82.AJ5", ""};
    EXPECT_EQ(OvercallOf(row), "X");
    ActAs(3);
    EXPECT_EQ(Intervener, 'S');
}

// With nothing to say the decider leaves the seat out of the auction.
TEST(OverPreempt, NoDecisionLeavesTheIntervenerUnset)
{
    const DeciderRow row{"", 2, {"1S"}, "842.Q73.9752.J84", ""};
    EXPECT_EQ(OvercallOf(row), "");
    EXPECT_EQ(Intervener, '0');
}

} // namespace
