// The competitive call with a strong hand, through the decider: the block
// for one long suit (ace asks, cue bids over partner's four-level bid, the
// pass of partner's game, raises of a passed partner's major, notrump with
// their suit as the long one, the closing jump in the long suit) and the
// block for unbalanced hands (a fresh major over partner's minor, jump
// raises, two equal suits, the closing cue bid in their suit, the penalty
// double of their jump to game). Hands are written
// spades.hearts.clubs.diamonds; the seat after the calls acts.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/competitive/entries.h"
#include "core/auction_record.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct StrongHandRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    std::vector<std::string> Calls;
    const char* Expected;
    std::vector<ConvSetting> Convs = {};
};

void PrintTo(const StrongHandRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<StrongHandRow>;

// The call the decider makes, after checking it made exactly one.
std::string DecideOnce(const StrongHandRow& row)
{
    SetConvs(row.Convs);
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    const i32 before = RecordedCallCount();
    CompetitiveTkOutDblCall();
    EXPECT_EQ(RecordedCallCount(), before + 1) << row.Name << ": exactly one call";
    return LastCallText();
}

class StrongOneSuit : public ::testing::TestWithParam<StrongHandRow> {};
class StrongUnbalanced : public ::testing::TestWithParam<StrongHandRow> {};

TEST_P(StrongOneSuit, CallsAsTheRulesSay)
{
    const StrongHandRow& row = GetParam();
    EXPECT_EQ(DecideOnce(row), row.Expected) << row.Name << ": " << row.Hand;
}

TEST_P(StrongUnbalanced, CallsAsTheRulesSay)
{
    const StrongHandRow& row = GetParam();
    EXPECT_EQ(DecideOnce(row), row.Expected) << row.Name << ": " << row.Hand;
}

const StrongHandRow kOneSuitRows[] = {
    {"four spades to the queen, singleton heart, two aces over partner's 4S: the ace ask", "KQ32.2.A32.AKQ32", 1,
     {"1D", "1H", "4S", "P"}, "4N", {{"BlackWoodF", 1}}},
    {"a doubleton spade and no extras over partner's 4S: pass", "K2.32.AQ2.AKQ432", 1, {"1D", "1H", "4S", "P"}, "P"},
    {"long diamonds facing partner's 4D below game: the cue bid in their spades", "AK2.2.A2.AKQJ432", 4,
     {"1S", "2D", "P", "4D", "P"}, "4S"},
    {"four spades facing a passed partner's 1S over their hearts: game in spades", "KQ32.2.A2.AKJ432", 3,
     {"P", "P", "1D", "1H", "1S", "2H"}, "4S"},
    {"their spades are the long suit, no void: notrump", "AKQ543.A2.K2.A32", 4, {"1S", "X", "P", "2C", "P"}, "2N"},
    {"six good diamonds, no spade stopper and nothing else: the jump in diamonds", "32.AK.K32.AKQJ32", 1,
     {"1D", "1S", "2C", "P"}, "3D"},
};
INSTANTIATE_TEST_SUITE_P(Rows, StrongOneSuit, ::testing::ValuesIn(kOneSuitRows), RowName);

const StrongHandRow kUnbalancedRows[] = {
    {"partner's clubs, five spades of its own: the fresh major", "KQJ32.AJ2.KQ32.2", 4, {"1D", "X", "P", "2C", "P"},
     "2S"},
    {"four hearts facing partner's 1H over their overcall: the jump raise", "KJ32.AQJ2.KJ432.", 1,
     {"1C", "1D", "1H", "P"}, "3H"},
    {"four hearts over their 2C: one level up is the jump", "KJ32.AQJ2.KJ432.", 4, {"1D", "X", "P", "1H", "2C"}, "3H"},
    {"four hearts over their 2S: the double jump", "KJ32.AQJ2.KJ432.", 4, {"1D", "X", "P", "1H", "2S"}, "4H"},
    {"hearts and clubs equally long, three small spades: the higher of them", "T32.AKJ32.AKJ32.", 4,
     {"1D", "X", "P", "1S", "P"}, "2H"},
    {"no stopper in their raised diamonds and no fit: the cue bid", "AJ2.AKJ2.AKJ32.2", 4,
     {"1D", "X", "2D", "2S", "P"}, "3D"},
};
INSTANTIATE_TEST_SUITE_P(Rows, StrongUnbalanced, ::testing::ValuesIn(kUnbalancedRows), RowName);

} // namespace

namespace {

// Partner's 4H, then West's jump to 4S: the seat to act, North, holds four
// hearts and a strong unbalanced hand.
std::string NorthOverTheirFourSpades(bool theyJumped)
{
    SetConvs({{"BlackWoodF", 1}});
    SetUpTurn("KJ32.AQJ2.KJ432.", 4, {"1D", "X", "P", "4H", "4S"});
    if (theyJumped) {
        ActAs(4);
        MarkSideJumpBid();
        ActAs(1);
    }
    const i32 before = RecordedCallCount();
    CompetitiveTkOutDblCall();
    EXPECT_EQ(RecordedCallCount(), before + 1) << "exactly one call";
    return LastCallText();
}

TEST(StrongUnbalancedDoubles, TheirJumpToGameOverPartnersGameIsDoubledOnce)
{
    EXPECT_EQ(NorthOverTheirFourSpades(true), "X");
    EXPECT_EQ(Auction.Contract.By, 'D');
    EXPECT_EQ(LastDoubler, 'N');
    // The double completes its bookkeeping: the side's round counts it.
    EXPECT_EQ(SideRound(), 3);
}

TEST(StrongUnbalancedDoubles, WithoutTheirJumpTheSeatAsksForAces)
{
    EXPECT_EQ(NorthOverTheirFourSpades(false), "4N");
}

} // namespace
