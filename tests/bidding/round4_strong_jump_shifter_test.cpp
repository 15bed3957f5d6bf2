// North's fifth call after its own jump shift with a strong hand, through
// the round dispatcher: the second five-card suit of a two-suiter, the
// pass of partner's 3NT, the slam in the hand's longest suit, and six
// notrump when no suit is longer and partner's suit does not fit.
// Hands are written spades.hearts.clubs.diamonds; North deals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/bidding/round4_partner_jump_shift_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

const auto RowName = RowNameOf<JumpShiftRow>;

class StrongJumpShifter : public ::testing::TestWithParam<JumpShiftRow> {};

TEST_P(StrongJumpShifter, MakesTheCallItsRowSays)
{
    const JumpShiftRow& row = GetParam();
    EXPECT_EQ(NorthsCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// 1D, partner's 1H, North's jump shift 2S, partner's 3H; the same with
// partner's 3NT.
const std::vector<std::string> kJumpShiftThenHearts = {"1D", "P", "1H", "P", "2SJ", "P", "3H", "P"};
const std::vector<std::string> kJumpShiftThenNotrump = {"1D", "P", "1H", "P", "2SJ", "P", "3N", "P"};
// The same with partner's 3C.
const std::vector<std::string> kJumpShiftThenClubs = {"1D", "P", "1H", "P", "2SJ", "P", "3C", "P"};

const JumpShiftRow kStrongJumpShifterRows[] = {
    {"six diamonds, one ace, support for partner's hearts: six diamonds", "AKQ.KQ54..KQJ543", kJumpShiftThenHearts, 'b',
     "6D"},
    {"the same over partner's 3NT: pass", "AKQ.KQ54..KQJ543", kJumpShiftThenNotrump, 'b', "P"},
    {"five spades and five diamonds, three hearts, partner's clubs: the other five-card suit", "AKQ54.QJ5..AKJ54",
     kJumpShiftThenClubs, 'b', "3D"},
    {"no longer suit and no fit for partner's clubs: six notrump", "AKQ5.KJ5.Q2.AKJ5", kJumpShiftThenClubs, 'b', "6N"},
};
INSTANTIATE_TEST_SUITE_P(Rows, StrongJumpShifter, ::testing::ValuesIn(kStrongJumpShifterRows), RowName);

} // namespace
