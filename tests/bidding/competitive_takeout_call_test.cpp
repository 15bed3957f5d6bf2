// The competitive call after a take-out double or a jump: rows of hand,
// auction and expected call through the decider, for the group that answers
// partner's jump shift or the side's jump bid, and the decider's promise
// that every turn ends in exactly one call (hands are written
// spades.hearts.clubs.diamonds; North deals and acts after the calls).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/competitive/entries.h"
#include "core/auction_record.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct CompetitiveCallRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    const char* Expected;
};

void PrintTo(const CompetitiveCallRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<CompetitiveCallRow>;

// The call the decider makes, after checking it made exactly one.
std::string DecideOnce(const CompetitiveCallRow& row)
{
    SetUpTurn(row.Hand, 1, row.Calls);
    const i32 before = RecordedCallCount();
    CompetitiveTkOutDblCall();
    EXPECT_EQ(RecordedCallCount(), before + 1) << row.Name << ": exactly one call";
    return LastCallText();
}

class CompetitiveCallAfterJump : public ::testing::TestWithParam<CompetitiveCallRow> {};

TEST_P(CompetitiveCallAfterJump, CallsAsTheRulesSay)
{
    const CompetitiveCallRow& row = GetParam();
    EXPECT_EQ(DecideOnce(row), row.Expected) << row.Name << ": " << row.Hand;
}

// Partner jump-shifted in clubs over their heart overcall; no fresh suit.
const std::vector<std::string> kClubJumpShift = {"1D", "1H", "3CJ", "P"};
// Partner jump-shifted in spades over their heart overcall.
const std::vector<std::string> kSpadeJumpShift = {"1D", "1H", "2SJ", "P"};
// The same over their weak jump overcall: the contract is at the three level.
const std::vector<std::string> kSpadeJumpShiftAtThree = {"1D", "2H", "3SJ", "P"};

const CompetitiveCallRow kRows[] = {
    // All hands.
    {"balanced 15 with a heart stopper below three: 2NT", "K32.KJ4.AQ32.Q43", kSpadeJumpShift, "2N"},
    // No fresh suit.
    {"partner passed after the jump shift: pass even when strong", "AQ32.K4.AQ32.KQ3",
     {"1D", "1H", "3CJ", "3H", "4C", "4H", "P", "P"}, "P"},
    {"16 points, no stopper in their diamonds, facing the spade jump shift: game", "KQ32.K2.AKJ2.432",
     {"1C", "1D", "2SJ", "P"}, "4S"},
    {"points with club support, singleton heart: five clubs", "AK32.2.K432.AQ32", kClubJumpShift, "5C"},
    {"too few points: pass", "Q432.K32.Q32.K32", kClubJumpShift, "P"},
    {"17 with club support and a heart stopper: 3NT", "AQ3.KJ4.K32.AQ32", kClubJumpShift, "3N"},
    {"nothing else: partner's clubs raised at the cheapest level", "K432.32.KQ32.AQ3", kClubJumpShift, "4C"},
    // A fresh suit.
    {"seven solid spades and all four aces: six", "AKQJ432.A.A32.A2", {"1S", "2H", "3DJ", "P"}, "6S"},
    {"five diamonds, few points: pass", "3.432.Q432.KQ432", kSpadeJumpShift, "P"},
    {"five diamonds, balanced, heart stopper at three: notrump", "K3.A32.AQ2.Q9432", kSpadeJumpShiftAtThree, "3N"},
    {"five diamonds, no fit: the fresh suit at the cheapest level", "3.A32.KQ32.AQ432", kSpadeJumpShift, "3D"},
};

INSTANTIATE_TEST_SUITE_P(Rows, CompetitiveCallAfterJump, ::testing::ValuesIn(kRows), RowName);

// Without a jump in the auction the general group decides, still with
// exactly one call: 19 balanced with their hearts stopped bids notrump over
// partner's two clubs.
TEST(CompetitiveTakeoutCall, WithoutAJumpTheGeneralGroupCallsOnce)
{
    const CompetitiveCallRow row{"no jump", "AQ32.K4.AQ32.KQ3", {"1D", "1H", "2C", "P"}, "2N"};
    EXPECT_EQ(DecideOnce(row), "2N");
}

} // namespace
