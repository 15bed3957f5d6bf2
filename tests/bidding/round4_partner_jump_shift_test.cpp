// North's fifth call after partner's jump shift, through the round
// dispatcher: the block's entry (support for partner's suit), its first
// choices (the slams and raises in a suit bid three times, the pass of a
// minimum, the jump to five of an agreed minor, the limit-raise answers),
// and the close that makes the chosen call.
// Hands are written spades.hearts.clubs.diamonds; North deals unless a row
// says otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bid_memory.h"
#include "core/sides.h"
#include "tests/bidding/round4_partner_jump_shift_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

const auto RowName = RowNameOf<JumpShiftRow>;

class PartnerJumpShiftFirstChoices : public ::testing::TestWithParam<JumpShiftRow> {};

TEST_P(PartnerJumpShiftFirstChoices, MakesTheCallItsRowSays)
{
    const JumpShiftRow& row = GetParam();
    EXPECT_EQ(NorthsCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// 1C, partner's jump shift 2H, 3H, partner's 4H: hearts bid three times.
const std::vector<std::string> kHeartsThreeTimes = {"1C", "P", "2HJ", "P", "3H", "P", "4H", "P"};
// The same after partner passed as dealer.
const std::vector<std::string> kHeartsThreeTimesPassedPartner = {"P", "P", "1C", "P", "2HJ", "P", "3H", "P", "4H", "P"};
// 1D, partner's jump to 2NT, 3D, partner's 4D.
const std::vector<std::string> kDiamondsAfterTwoNotrump = {"1D", "P", "2NJ", "P", "3D", "P", "4D", "P"};
// 1D, partner's jump shift 2H, 2NT, partner's 3H.
const std::vector<std::string> kPartnersHeartsAtThree = {"1D", "P", "2HJ", "P", "2N", "P", "3H", "P"};
// 1C, partner's jump to 2NT, 3C, partner's 3H.
const std::vector<std::string> kClubsTwoNotrumpThenHearts = {"1C", "P", "2NJ", "P", "3C", "P", "3H", "P"};

const JumpShiftRow kFirstChoiceRows[] = {
    {"hearts bid three times, 18 points: the grand slam", "A2.KQ54.AKJ54.32", kHeartsThreeTimes, 'b', "7H"},
    {"the same with partner a passed hand: the small slam", "A2.KQ54.AKJ54.32", kHeartsThreeTimesPassedPartner, 'b',
     "6H", {}, 3},
    {"hearts bid three times, 15 points: one more heart", "A2.KJ54.KQ654.32", kHeartsThreeTimes, 'b', "5H"},
    {"hearts bid three times, a minimum: pass", "32.KJ54.KQ654.32", kHeartsThreeTimes, 'b', "P"},
    {"an agreed minor after 2NT at the Advanced level: five of it", "A2.K32.A32.KJ543", kDiamondsAfterTwoNotrump,
     'd', "5D", {}, 1, true},
    {"the same below the Advanced level: the cheapest ace cue bid", "A2.K32.A32.KJ543", kDiamondsAfterTwoNotrump, 'd',
     "4S"},
    {"limit raises, 14 points below game: partner's hearts", "K32.Q543.A2.KJ54", kPartnersHeartsAtThree, 'h', "4H",
     {{"LmtRF", 1}}},
    {"limit raises, a minimum in partner's hearts: pass", "K32.KQ43.A543.32", kClubsTwoNotrumpThenHearts, 'h', "P",
     {{"LmtRF", 1}}},
};
INSTANTIATE_TEST_SUITE_P(Rows, PartnerJumpShiftFirstChoices, ::testing::ValuesIn(kFirstChoiceRows), RowName);

TEST(PartnerJumpShiftEntry, ADoubletonInPartnersSuitLeavesTheBlock)
{
    // The hand of the grand slam row with two hearts instead of four: the
    // block needs support for partner's suit, so no slam is bid.
    const JumpShiftRow row = {"doubleton heart", "A32.K2.AKJ543.32", kHeartsThreeTimes, 'b', ""};
    EXPECT_NE(NorthsCall(row), "7H");
}

TEST(PartnerJumpShiftClose, AFinishedSlamSequencePassesBeforeTheJumpShiftRules)
{
    // After a strong two with the slam sequence over, the round's first
    // later group passes: the second stage would choose partner's spades,
    // but it is not reached, and the seat makes one call only.
    const std::vector<std::string> calls = {"1D", "P", "2HJ", "P", "3D", "P", "3S", "P"};
    const i32 before = SetUpNorthsFifthCall("K54.32.A32.KQJ54", calls, {}, {});
    MarkStrongTwoOpening();
    DealState.SlamStageNS = '0';
    SlamConvDoneF = true;
    RoundDispatchNS();
    ASSERT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    EXPECT_EQ(LastCallText(), "P");
}

} // namespace
