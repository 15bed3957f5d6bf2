// North's fifth call once the jump-shift rules of the continuation have
// passed it by: after its reverse and partner's fourth suit, and after the
// side's weak-two and strong-two openings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/late_rounds/entries.h"
#include "core/sides.h"
#include "tests/bidding/round4_continuation_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

class Round4ContinuationReverseAndTwoBids : public ::testing::TestWithParam<ContinuationCase> {};

TEST_P(Round4ContinuationReverseAndTwoBids, MakesTheCallItsRuleSays)
{
    const ContinuationCase& row = GetParam();
    PrefsRestore keep;
    EXPECT_EQ(ContinuationCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// 1C 1S, North's reverse 2H, partner's fourth suit 3D.
const std::vector<std::string> kReverseThenFourthSuit = {"1C", "P", "1S", "P", "2H", "P", "3D", "P"};
// North's weak 2H, partner's 2NT ask, 3C, partner's new 3S.
const std::vector<std::string> kWeakTwoThenPartnersSpades = {"2H", "P", "2N", "P", "3C", "P", "3S", "P"};
// North's strong 2S, partner's 3C, 3S, partner's 3NT.
const std::vector<std::string> kStrongTwoThenNotrump = {"2S", "P", "3C", "P", "3S", "P", "3N", "P"};

const std::vector<ConvSetting> kStrongTwos = {{"TwoStrongBidF", 1}, {"TwoWeakBidF", 0}};

// 1C 1S, North's reverse 2D, partner's 3C.
const std::vector<std::string> kReverseThenClubs = {"1C", "P", "1S", "P", "2D", "P", "3C", "P"};

const ContinuationCase kRows[] = {
    {"six clubs, short in partner's suits, 16 points: three notrump", "2.AKJ4.AKJ543.32", kReverseThenFourthSuit, 'b',
     {}, true, true, false, "3N"},
    {"six clubs, a singleton spade, 14 points: the first suit again", "2.AQ54.AKJ543.32", kReverseThenFourthSuit, 'b',
     {}, true, true, false, "4C"},
    {"two of partner's spades and ten points: spades", "K2.KQJ543.J43.32", kWeakTwoThenPartnersSpades, 'b', {}, false,
     true, false, "4S"},
    {"six spades facing partner's notrump: the small slam", "AKQJ52.AK2.K2.A2", kStrongTwoThenNotrump, 'b',
     kStrongTwos, false, true, false, "6S"},
    {"clubs agreed after the reverse, few losers, hearts stopped: notrump", "K2.AK2.AKJ54.KQ2", kReverseThenClubs, 'c',
     {}, true, true, false, "3N"},
};
TEST(Round4ContinuationReverseAndTwoBids, PartnersNewSuitOverTheWeakTwoIsAgreed)
{
    PrefsRestore keep;
    ASSERT_EQ(ContinuationCall(kRows[2]), "4S");
    EXPECT_EQ(SideAgreedSuit(), 's');
}

INSTANTIATE_TEST_SUITE_P(Rules, Round4ContinuationReverseAndTwoBids, ::testing::ValuesIn(kRows),
                         RowNameOf<ContinuationCase>);

TEST(SideUnbidSuit, IsTheFirstSuitNoneOfTheSidesFirstThreeBidsNames)
{
    SetUpNorthsFifthCall("Q2.AKJ4.AKJ54.32", kReverseThenFourthSuit, {}, {});
    EXPECT_EQ(SideUnbidSuit(), 'd') << "clubs, spades and hearts bid";
    SetUpNorthsFifthCall("Q2.AKJ4.AKJ54.32", {"1H", "P", "1S", "P", "2C", "P", "3D", "P"}, {}, {});
    EXPECT_EQ(SideUnbidSuit(), 'd') << "partner's fourth call is not one of the three";
    SetUpNorthsFifthCall("Q2.AKJ4.AKJ54.32", {"1C", "P", "1D", "P", "2C", "P", "3S", "P"}, {}, {});
    EXPECT_EQ(SideUnbidSuit(), 's');
}

} // namespace
