// North's fifth call in the round-four decider's last rules, through the
// round dispatcher: the strong jump-shifter's support for partner's first
// suit, one level above the contract and marked as the side's jump.
// Hands are written spades.hearts.clubs.diamonds; North deals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sides.h"
#include "tests/bidding/round4_partner_jump_shift_rows.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

const auto RowName = RowNameOf<JumpShiftRow>;

class Round4LastRules : public ::testing::TestWithParam<JumpShiftRow> {};

TEST_P(Round4LastRules, MakesTheCallItsRowSays)
{
    const JumpShiftRow& row = GetParam();
    EXPECT_EQ(NorthsCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// 1D, partner's 1H, North's jump shift 2S, partner's 2NT.
const std::vector<std::string> kJumpShiftThenTwoNotrump = {"1D", "P", "1H", "P", "2SJ", "P", "2N", "P"};

const JumpShiftRow kLastRuleRows[] = {
    {"22 points, four hearts, no longer suit over partner's 2NT: partner's hearts", "AKQ5.KJ54.K2.AQ5",
     kJumpShiftThenTwoNotrump, 'b', "3H"},
};
INSTANTIATE_TEST_SUITE_P(Rows, Round4LastRules, ::testing::ValuesIn(kLastRuleRows), RowName);

TEST(Round4LastRulesJump, TheSupportOverATwoLevelContractIsMarkedAsTheSidesJump)
{
    ASSERT_EQ(NorthsCall(kLastRuleRows[0]), "3H");
    ActAs(1);
    EXPECT_TRUE(SideJumpBid());
}

} // namespace
