// North's fifth call after partner's jump shift when the first choices
// leave it to the second stage, through the round dispatcher: the small
// slam with a long minor over partner's notrump game, the Blackwood reply,
// and partner's first suit again with a weak hand.
// Hands are written spades.hearts.clubs.diamonds; North deals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/bidding/round4_partner_jump_shift_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

const auto RowName = RowNameOf<JumpShiftRow>;

class PartnerJumpShiftSecondStage : public ::testing::TestWithParam<JumpShiftRow> {};

TEST_P(PartnerJumpShiftSecondStage, MakesTheCallItsRowSays)
{
    const JumpShiftRow& row = GetParam();
    EXPECT_EQ(NorthsCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// 1D, partner's jump shift 2S, 3D, partner's 3NT; the same with 4NT.
const std::vector<std::string> kDiamondsThenThreeNotrump = {"1D", "P", "2SJ", "P", "3D", "P", "3N", "P"};
const std::vector<std::string> kDiamondsThenFourNotrump = {"1D", "P", "2SJ", "P", "3D", "P", "4N", "P"};
// 1C, partner's jump shift 2H, 2NT, partner's 3C.
const std::vector<std::string> kHeartsThenPartnersClubs = {"1C", "P", "2HJ", "P", "2N", "P", "3C", "P"};

const JumpShiftRow kSecondStageRows[] = {
    {"seven diamonds and a singleton over partner's 3NT: six diamonds", "2.K32.A2.KQJ8765", kDiamondsThenThreeNotrump,
     'b', "6D"},
    {"the same with no short suit: not the slam", "K2.32.Q2.AKJ8765", kDiamondsThenThreeNotrump, 'b', "P"},
    {"partner's Blackwood with one ace: five diamonds", "K3.32.Q2.AQJ8765", kDiamondsThenFourNotrump, 'b', "5D",
     {{"BlackWoodF", 1}}},
    {"three hearts, three clubs and a weak hand: partner's first suit again", "Q32.K54.KJ5.5432",
     kHeartsThenPartnersClubs, 'b', "3H"},
};
INSTANTIATE_TEST_SUITE_P(Rows, PartnerJumpShiftSecondStage, ::testing::ValuesIn(kSecondStageRows), RowName);

} // namespace
