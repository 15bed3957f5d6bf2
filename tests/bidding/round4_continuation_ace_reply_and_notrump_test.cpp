// North's fifth call in a suit auction once the continuation's earlier
// groups have passed it by: partner's major over North's jump rebid in its
// minor, and the pass of partner's 2NT after North's 1NT rebid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sides.h"
#include "tests/bidding/round4_continuation_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

class Round4ContinuationAceReplyAndNotrump : public ::testing::TestWithParam<ContinuationCase> {};

TEST_P(Round4ContinuationAceReplyAndNotrump, MakesTheCallItsRuleSays)
{
    const ContinuationCase& row = GetParam();
    PrefsRestore keep;
    EXPECT_EQ(ContinuationCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// 1D, East's 1H, 1S 1NT, partner's 2NT.
const std::vector<std::string> kOvercallNotrumpRaised = {"1D", "1H", "1S", "P", "1N", "P", "2N", "P"};
// 1D 1S, North's jump to 4D, partner's 4S.
const std::vector<std::string> kDiamondsJumpThenSpades = {"1D", "P", "1S", "P", "4D", "P", "4S", "P"};

// With Gerber on, an ask over a four-level contract is unsuitable.
const std::vector<ConvSetting> kNoGerber = {{"GerberF", 0}};

const ContinuationCase kRows[] = {
    // After North's 1NT rebid and partner's 2NT, East having overcalled.
    {"14 points, two of partner's spades, balanced: the invitation passed", "K2.KJ2.Q32.AJ432",
     kOvercallNotrumpRaised, 'b', {}, false, true, false, "P"},
    // Partner's major over North's jump rebid in its minor.
    {"four spades to the king-jack, two aces, no shortness: ace ask", "KJ32.A3.Q32.AKJ4", kDiamondsJumpThenSpades,
     'b', kNoGerber, false, true, false, "4N"},
    {"all four aces with a singleton: the small slam", "AJ32.A.A2.AKJ432", kDiamondsJumpThenSpades, 'b', {}, false,
     true, false, "6S"},
};
INSTANTIATE_TEST_SUITE_P(Rules, Round4ContinuationAceReplyAndNotrump, ::testing::ValuesIn(kRows),
                         RowNameOf<ContinuationCase>);

TEST(Round4ContinuationAceReplyAndNotrump, PartnersMajorIsAgreedBeforeTheAceAsk)
{
    PrefsRestore keep;
    const ContinuationCase row{"", "KJ32.A3.Q32.AKJ4", kDiamondsJumpThenSpades, 'b', kNoGerber};
    ASSERT_EQ(ContinuationCall(row), "4N");
    EXPECT_EQ(SideAgreedSuit(), 's');
}

} // namespace
