// North's fifth call after partner's jump shift in the second half of the
// second stage, through the round dispatcher: partner's major or the side's
// jump-shift suit between two majors, notrump after a 2NT rebid, and the
// raise of partner's suit when nothing else speaks.
// Hands are written spades.hearts.clubs.diamonds; North deals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/bidding/round4_partner_jump_shift_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

const auto RowName = RowNameOf<JumpShiftRow>;

class PartnerJumpShiftSecondStageLater : public ::testing::TestWithParam<JumpShiftRow> {};

TEST_P(PartnerJumpShiftSecondStageLater, MakesTheCallItsRowSays)
{
    const JumpShiftRow& row = GetParam();
    EXPECT_EQ(NorthsCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// 1D, partner's jump shift 2H, 3D, partner's 3S; the same after a 2NT rebid.
const std::vector<std::string> kHeartsThenSpades = {"1D", "P", "2HJ", "P", "3D", "P", "3S", "P"};
const std::vector<std::string> kHeartsNotrumpThenSpades = {"1D", "P", "2HJ", "P", "2N", "P", "3S", "P"};
// 1S, partner's jump shift 3C, 3S, partner's 4C.
const std::vector<std::string> kSpadesThenClubsAtFour = {"1S", "P", "3CJ", "P", "3S", "P", "4C", "P"};

const JumpShiftRow kSecondStageLaterRows[] = {
    {"three of partner's spades, two hearts: partner's spades", "K54.32.A32.KQJ54", kHeartsThenSpades, 'b', "4S"},
    {"three of each major: the jump-shift suit", "K54.Q32.A3.KQJ54", kHeartsThenSpades, 'b', "4H"},
    {"after the 2NT rebid: notrump", "K54.32.AQ3.KJ543", kHeartsNotrumpThenSpades, 'b', "3N"},
    {"four of partner's clubs, nothing else to say: partner's clubs raised", "AQ543.K2.K543.32", kSpadesThenClubsAtFour,
     'b', "5C"},
};
INSTANTIATE_TEST_SUITE_P(Rows, PartnerJumpShiftSecondStageLater, ::testing::ValuesIn(kSecondStageLaterRows), RowName);

} // namespace
