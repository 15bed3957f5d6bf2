// The round-four rules after the side's cue bid of their suit, splinters
// and slam steps, reached through the round dispatcher at the side's fifth
// call: four spades over partner's notrump after the cue bid, the splinter
// bidder's ace ask or raise, the small slam with three aces known, and the
// pass of partner's double.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bid_memory.h"
#include "tests/bidding/round4_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

const std::vector<ConvSetting> kBlackwood = {{"BlackWoodF", 1}, {"GerberF", 0}, {"LmtRF", 0}};

// North opens 1D, East overcalls 1H, South cue-bids 2H, North 2S, South 3NT.
const std::vector<std::string> kCueThenNotrump = {"1D", "1H", "2H", "P", "2S", "P", "3N", "P"};
// North opens 1S, South answers 2D, North splinters with 4C, South 4S.
const std::vector<std::string> kSplinterTwoOverOne = {"1S", "P", "2D", "P", "4C", "P", "4S", "P"};

// North's call with spades agreed and North's club splinter on record.
std::string AfterOwnSplinter(const char* hand, const std::vector<std::string>& calls)
{
    Round4Marks marks;
    marks.Agreed = 's';
    const i32 before = SetUpNorthsFifthCall(hand, calls, kBlackwood, marks);
    SplinterBid.Bidder = 'N';
    SplinterBid.Strain = 'c';
    MarkSideTwoOverOne();
    RoundDispatchNS();
    EXPECT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    return RecordedCallCount() > before ? LastCallText() : "";
}

TEST(Round4DoubleSplinter, FourSpadesOverPartnersNotrumpAfterTheCueBid)
{
    EXPECT_EQ(NorthsFifthCall("AQ54.32.KQ2.KJ43", kCueThenNotrump, kBlackwood), "4S") << "four spades";
    EXPECT_EQ(NorthsFifthCall("AQ5.432.KQ2.KJ43", kCueThenNotrump, kBlackwood), "P") << "three spades";
}

struct SplinterRow {
    const char* rule;
    const char* hand;
    const std::vector<std::string>* calls;
    const char* expected;
};

class Round4OwnSplinter : public ::testing::TestWithParam<SplinterRow> {};

TEST_P(Round4OwnSplinter, MakesTheRulesCall)
{
    const SplinterRow& row = GetParam();
    EXPECT_EQ(AfterOwnSplinter(row.hand, *row.calls), row.expected) << row.rule;
}

const SplinterRow kSplinterRows[] = {
    // After the two-over-one answer, three aces and 22: the ace ask.
    {"ace ask after two-over-one", "AQJ52.A32.2.AK32", &kSplinterTwoOverOne, "4N"},
    // A void, 17 HCP and 22 or more with one ace: the agreed suit.
    {"agreed suit with a void", "KQJ652.KQ2..AKJ2", &kSplinterTwoOverOne, "5S"},
};

INSTANTIATE_TEST_SUITE_P(Rows, Round4OwnSplinter, ::testing::ValuesIn(kSplinterRows));

TEST(Round4DoubleSplinter, ThreeAcesKnownAfterTheSlamStepBidSixOfTheAgreedSuit)
{
    // North's splinter, the slam step under way and one ace shown by
    // partner: with two aces held, three are known.
    Round4Marks marks;
    marks.Agreed = 's';
    const i32 before = SetUpNorthsFifthCall("AKQ52.A32.2.KQ32", kSplinterTwoOverOne, kBlackwood, marks);
    SplinterBid.Bidder = 'N';
    SplinterBid.Strain = 'c';
    MarkSideTwoOverOne();
    DealState.SlamStageNS = '0';
    Auction.AcesShownNS = 1;
    RoundDispatchNS();
    ASSERT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    EXPECT_EQ(LastCallText(), "6S");
    EXPECT_TRUE(SlamConvDoneF);
}

TEST(Round4DoubleSplinter, PartnersLastDoubleIsPassed)
{
    // 1S, 2C by East, 2D, 3C, 3S, 4C, partner's double: with the double
    // wanted on record the seat leaves it in, where it would bid on.
    const std::vector<std::string> calls = {"1S", "2C", "2D", "3C", "3S", "4C", "X", "P"};
    Round4Marks marks;
    marks.Agreed = 's';
    for (const bool doubleWanted : {true, false}) {
        const i32 before = SetUpNorthsFifthCall("AKJ52.K32.2.AQ32", calls, kBlackwood, marks);
        MarkSideTwoOverOne();
        CallFlags[1] = doubleWanted;
        RoundDispatchNS();
        ASSERT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
        if (doubleWanted)
            EXPECT_EQ(LastCallText(), "P");
        else
            EXPECT_NE(LastCallText(), "P");
    }
    CallFlags[1] = false;
}

} // namespace
