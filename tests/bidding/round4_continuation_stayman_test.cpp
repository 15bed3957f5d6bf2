// North's fifth call in the side's notrump auction after Stayman: the
// answer to partner's 2NT invitation by where the points lie in the range,
// the other major shown or raised, and partner's three-level minor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sides.h"
#include "tests/bidding/round4_continuation_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

class Round4ContinuationStayman : public ::testing::TestWithParam<ContinuationCase> {};

// North's call for the row in the side's notrump auction, Stayman used as
// partner's responder records it; checks that the turn made one call.
std::string StaymanCall(const ContinuationCase& row)
{
    const i32 before = SetUpNorthsFifthCall(row.Hand, row.Calls, row.Convs, {row.Agreed});
    Prefs.Advanced = row.Advanced ? 1 : 0;
    SetSideNTAuction();
    Auction.StaymanNS = true;
    NTLevel = 1;
    RoundDispatchNS();
    EXPECT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    return RecordedCallCount() > before ? LastCallText() : "";
}

TEST_P(Round4ContinuationStayman, MakesTheCallItsRuleSays)
{
    const ContinuationCase& row = GetParam();
    PrefsRestore keep;
    EXPECT_EQ(StaymanCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// 1NT, Stayman, 2H, partner's 2NT.
const std::vector<std::string> kHeartsShownThenInvitation = {"1N", "P", "2C", "P", "2H", "P", "2N", "P"};
// 1NT, Stayman, 2H, partner's 2S.
const std::vector<std::string> kHeartsShownThenSpades = {"1N", "P", "2C", "P", "2H", "P", "2S", "P"};
// 1NT, Stayman, 2D, partner's 2H.
const std::vector<std::string> kNoMajorThenHearts = {"1N", "P", "2C", "P", "2D", "P", "2H", "P"};
// 1NT, Stayman, 2D, partner's 3C.
const std::vector<std::string> kNoMajorThenClubs = {"1N", "P", "2C", "P", "2D", "P", "3C", "P"};

const std::vector<ConvSetting> kJumpTransfers = {{"JTBF", 1}, {"MajOnly", 0}};
const std::vector<ConvSetting> kNoJumpTransfers = {{"JTBF", 0}};

const ContinuationCase kRows[] = {
    // Partner's 2NT invitation after North's hearts.
    {"16 points, spades K-x: game in notrump", "K2.AQ32.KJ32.QJ2", kHeartsShownThenInvitation, 'b', {}, false, true,
     false, "3N"},
    {"four spades as well, at the Advanced level: spades shown", "KJ32.AQ32.K2.Q32", kHeartsShownThenInvitation, 'b',
     {}, false, true, false, "3S"},
    // Partner's two-level major.
    {"three of partner's hearts after 2D: raised to three", "K32.Q32.AK32.K32", kNoMajorThenHearts, 'b', {}, false,
     true, false, "3H"},
    {"two spades, no jump transfers: notrump at the cheapest level", "K2.AQ32.KJ32.Q32", kHeartsShownThenSpades, 'b',
     kNoJumpTransfers, false, true, false, "2N"},
    {"two spades, four hearts, jump transfers: game in hearts", "K2.AQ32.KJ32.Q32", kHeartsShownThenSpades, 'b',
     kJumpTransfers, false, true, false, "4H"},
    // Partner's 3C after 2D.
    {"four clubs, three diamonds, 16 points: game in clubs", "K32.K32.AQ32.A32", kNoMajorThenClubs, 'b', {}, false,
     true, false, "5C"},
    {"four diamonds to three clubs: diamonds at the level kept", "K32.K32.A32.AQ32", kNoMajorThenClubs, 'b', {}, false,
     true, false, "3D"},
};
INSTANTIATE_TEST_SUITE_P(Rules, Round4ContinuationStayman, ::testing::ValuesIn(kRows), RowNameOf<ContinuationCase>);

TEST(Round4ContinuationStayman, TheRaisesAgreePartnersSuitAndTheHeartGameIsAJump)
{
    PrefsRestore keep;
    ASSERT_EQ(StaymanCall({"", "K2.AQ32.KJ32.Q32", kHeartsShownThenSpades, 'b', kJumpTransfers}), "4H");
    EXPECT_EQ(SideAgreedSuit(), 'h');
    EXPECT_TRUE(SideJumpBid());
    ASSERT_EQ(StaymanCall({"", "K32.K32.AQ32.A32", kNoMajorThenClubs}), "5C");
    EXPECT_EQ(SideAgreedSuit(), 'c');
}

} // namespace
