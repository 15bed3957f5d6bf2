// North's fifth call in the side's notrump auction once the Stayman rules
// have passed it by: after its two-level notrump opening and Stayman, the
// ace ask with a long minor and the aces over partner's four-level suit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sides.h"
#include "tests/bidding/round4_continuation_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// North's call in the side's notrump auction, Stayman used as partner's
// responder records it; checks that the turn made one call.
std::string NotrumpAuctionCall(const ContinuationCase& row)
{
    const i32 before = SetUpNorthsFifthCall(row.Hand, row.Calls, row.Convs, {row.Agreed});
    Prefs.Advanced = row.Advanced ? 1 : 0;
    SetSideNTAuction();
    Auction.StaymanNS = true;
    NTLevel = 2;
    RoundDispatchNS();
    EXPECT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    return RecordedCallCount() > before ? LastCallText() : "";
}

class Round4ContinuationNotrump : public ::testing::TestWithParam<ContinuationCase> {};

TEST_P(Round4ContinuationNotrump, MakesTheCallItsRuleSays)
{
    const ContinuationCase& row = GetParam();
    PrefsRestore keep;
    EXPECT_EQ(NotrumpAuctionCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// 2NT, Stayman, 3D, partner's 4D.
const std::vector<std::string> kTwoNotrumpStaymanFourDiamonds = {"2N", "P", "3C", "P", "3D", "P", "4D", "P"};

// With Gerber on, an ask over a four-level contract is unsuitable.
const std::vector<ConvSetting> kNoGerber = {{"GerberF", 0}};

const ContinuationCase kRows[] = {
    {"six clubs, three aces, three of partner's diamonds: ace ask", "A2.A2.KQJ432.AK2",
     kTwoNotrumpStaymanFourDiamonds, 'b', kNoGerber, false, true, false, "4N"},
};
INSTANTIATE_TEST_SUITE_P(Rules, Round4ContinuationNotrump, ::testing::ValuesIn(kRows), RowNameOf<ContinuationCase>);

TEST(Round4ContinuationNotrump, TheAceAskAgreesPartnersSuit)
{
    PrefsRestore keep;
    ASSERT_EQ(NotrumpAuctionCall({"", "A2.A2.KQJ432.AK2", kTwoNotrumpStaymanFourDiamonds, 'b', kNoGerber}), "4N");
    EXPECT_EQ(SideAgreedSuit(), 'd');
}

} // namespace
