// North's fifth call after the side's two-over-one response and North's 2NT
// rebid, when partner bids 4NT (Acol), through the round dispatcher: the
// notrump slam with a king second in the long suit, and the answer by
// points: six or seven notrump.
// Hands are written spades.hearts.clubs.diamonds; North deals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/evaluation.h"
#include "core/sides.h"
#include "tests/bidding/round4_two_over_one_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

class CueBidAndSplinter : public ::testing::TestWithParam<TwoOverOneCallRow> {};

TEST_P(CueBidAndSplinter, MakesTheCallItsRowSays)
{
    const TwoOverOneCallRow& row = GetParam();
    EXPECT_EQ(NorthsTwoOverOneCall(row), row.Expected)
        << row.Name << ": " << row.Hand << " (HCP " << HCP << ", adjusted " << AdjPts << ", total " << TotalPts << ")";
}

// 1S 2C 2NT, partner's 4NT.
const std::vector<std::string> kTwoNotrumpThenFour = {"1S", "P", "2C", "P", "2N", "P", "4N", "P"};
// Acol, without the forcing notrump (whose own rule answers 4NT first).
const std::vector<ConvSetting> kAcol = {{"ACOLF", 1}, {"Forcing1NTF", 0}};

const TwoOverOneCallRow kRows[] = {
    {"the king second in the long spades, 15 points: six notrump", "AKJ54.Q32.32.KQ2", kTwoNotrumpThenFour, 'b', "6N",
     kAcol},
    {"17 points: six notrump", "AQJ54.KQ2.32.KQ2", kTwoNotrumpThenFour, 'b', "6N", kAcol},
    {"23 points: seven notrump", "AQJ54.AK2.Q2.AK2", kTwoNotrumpThenFour, 'b', "7N", kAcol},
};
INSTANTIATE_TEST_SUITE_P(Rows, CueBidAndSplinter, ::testing::ValuesIn(kRows), RowNameOf<TwoOverOneCallRow>);

// The same with the side's cue-bid mark set by partner's cue bid.
std::string NorthsCallAfterPartnersCue(const TwoOverOneCallRow& row)
{
    Round4Marks marks;
    marks.Agreed = row.Agreed;
    const i32 before = SetUpNorthsFifthCall(row.Hand, row.Calls, row.Convs, marks, row.Dealer);
    MarkSideTwoOverOne();
    MarkSideCueBid();
    SetSideFlag(row.GameForce);
    RoundDispatchNS();
    EXPECT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    return RecordedCallCount() > before ? LastCallText() : "";
}

class CueBidContinuation : public ::testing::TestWithParam<TwoOverOneCallRow> {};

TEST_P(CueBidContinuation, MakesTheCallItsRowSays)
{
    const TwoOverOneCallRow& row = GetParam();
    EXPECT_EQ(NorthsCallAfterPartnersCue(row), row.Expected)
        << row.Name << ": " << row.Hand << " (HCP " << HCP << ", adjusted " << AdjPts << ", total " << TotalPts << ")";
}

// 1S 2C 2S, partner's cue bid 4D agreeing spades.
const std::vector<std::string> kPartnersDiamondCue = {"1S", "P", "2C", "P", "2S", "P", "4D", "P"};

const TwoOverOneCallRow kCueRows[] = {
    {"the spade ace and the heart ace: the heart cue bid", "AQJ543.A32.K2.32", kPartnersDiamondCue, 's', "4H"},
    {"no spade ace: four spades", "KQJ543.A32.K2.32", kPartnersDiamondCue, 's', "4S"},
};
INSTANTIATE_TEST_SUITE_P(Rows, CueBidContinuation, ::testing::ValuesIn(kCueRows), RowNameOf<TwoOverOneCallRow>);

// 2C 2NT 3S, partner's 4S: the strong two answered by 2NT, spades agreed.
const std::vector<std::string> kStrongTwoSpadesRaised = {"2C", "P", "2N", "P", "3S", "P", "4S", "P"};

// North's call with the side's strong-two mark that North's 2C opening left.
std::string NorthsCallAfterStrongTwo(const char* hand)
{
    Round4Marks marks;
    marks.Agreed = 's';
    const i32 before = SetUpNorthsFifthCall(hand, kStrongTwoSpadesRaised, {}, marks);
    MarkStrongTwoOpening();
    RoundDispatchNS();
    EXPECT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    return RecordedCallCount() > before ? LastCallText() : "";
}

TEST(StrongTwoAnsweredByTwoNotrump, OneLoserBidsTheSmallSlamInTheAgreedSuitNotTheArtificialClubs)
{
    EXPECT_EQ(NorthsCallAfterStrongTwo("AKQJ543.AKQ.2.AK"), "6S");
}

TEST(StrongTwoAnsweredByTwoNotrump, NoLoserBidsTheGrandSlam) { EXPECT_EQ(NorthsCallAfterStrongTwo("AKQJ5432.AKQ.A.A"), "7S"); }

} // namespace
