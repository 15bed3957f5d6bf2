// The responder's call after partner's 1NT, from fixed hands and auctions:
// each row gives the auction before the responder (North deals), the
// responder's hand and the convention switches, and the call expected.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/notrump/nt_late_rules.h"
#include "core/alert_flags.h"
#include "core/evaluation.h"
#include "core/bid_memory.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct ResponderRow {
    const char* Name;
    std::vector<std::string> Calls;  // from North, the dealer
    const char* Hand;                // spades.hearts.clubs.diamonds
    std::vector<ConvSetting> Convs;
    const char* Expected;
};

void PrintTo(const ResponderRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<ResponderRow>;

const std::vector<ConvSetting> kAllTransfers = {{"MajOnly", 0}};
const std::vector<ConvSetting> kLebensohl = {{"LebensohlF", 1}};
const std::vector<ConvSetting> kNoTransfers = {{"JTBF", 0}};

class NTResponder : public ::testing::TestWithParam<ResponderRow> {};

TEST_P(NTResponder, AnswersAsTheRulesSay)
{
    const ResponderRow& row = GetParam();
    SetConvs(row.Convs);
    EXPECT_EQ(CallAfter(row.Hand, 1, row.Calls), row.Expected) << row.Name << ": " << row.Hand;
}

const ResponderRow kRows[] = {
    // Stayman and the transfers.
    {"Stayman with a four-card major and invitational values", {"1N", "P"}, "KJ84.Q7.K953.J62", {}, "2C"},
    {"Jacoby transfer to hearts", {"1N", "P"}, "Q8.KJ853.742.J62", {}, "2D"},
    {"Jacoby transfer to spades", {"1N", "P"}, "KJ853.Q8.742.J62", {}, "2H"},
    {"five-five majors transfer to spades", {"1N", "P"}, "KJ853.Q8652.7.J6", {}, "2H"},
    {"minor transfer to clubs through 2S", {"1N", "P"}, "8.72.KQJ9863.742", kAllTransfers, "2S"},
    // Notrump games and slams.
    {"4-3-3-3 game values bid 3NT", {"1N", "P"}, "K84.AJ3.Q953.K62", {}, "3N"},
    {"quantitative 4NT", {"1N", "P"}, "KQ.AJ3.Q953.KJ62", {}, "4N"},
    {"flat weak hand passes", {"1N", "P"}, "8642.J53.Q72.943", {}, "P"},
    {"5-3-3-2 with a long minor bids 3NT", {"1N", "P"}, "K4.Q73.AQ852.J62", {}, "3N"},
    {"six-card major jumps to three without transfers", {"1N", "P"}, "J4.KQJ853.Q72.62", kNoTransfers, "3H"},
    {"six-card major game without transfers", {"1N", "P"}, "J4.QJ9853.Q72.62", kNoTransfers, "4H"},
    {"7NT opposite 6NT with a queen-headed suit", {"6N", "P"}, "Q84.732.9652.J62", {}, "7N"},
    // Over an overcall without Lebensohl.
    {"penalty double of a natural overcall", {"1N", "2H"}, "K72.QJ94.8532.62", {}, "X"},
    // Over an overcall with Lebensohl: the cue bid as Stayman.
    {"Lebensohl: cue bid with four spades", {"1N", "2H"}, "KJ84.73.AQ53.J62", kLebensohl, "3H"},
    {"Lebensohl: a long minor of the hand's own", {"1N", "2H"}, "Q84.73.KJ9853.A2", kLebensohl, "3C"},
    // Over a three-level overcall with Lebensohl.
    {"Lebensohl: 3NT with their suit stopped", {"1N", "3D"}, "K84.Q73.Q962.KJ5", kLebensohl, "3N"},
    {"Lebensohl: a six-card major over their three-level minor", {"1N", "3D"}, "K4.QJ9873.85.K62", kLebensohl, "3H"},
};

INSTANTIATE_TEST_SUITE_P(Rows, NTResponder, ::testing::ValuesIn(kRows), RowName);

// A transfer marks the auction: the transfer is pending and, with the alert
// switched on, its alert is due.
TEST(NTResponderMarks, TransferIsPendingAfterTheTransferBid)
{
    SetConvs({{"ATranfb", 1}});
    ASSERT_EQ(CallAfter("Q8.KJ853.742.J62", 1, {"1N", "P"}), "2D");
    EXPECT_TRUE(TransferPendingF);
    EXPECT_TRUE(TransferAlert);
    TCallRec second;
    ActAs(3);
    SideSecondBid(second);
    EXPECT_EQ(second.Level, '2');
    EXPECT_EQ(second.Strain, 'd');
}

TEST(NTResponderMarks, StaymanMarksTheSide)
{
    SetConvs({{"AStayman", 1}});
    ASSERT_EQ(CallAfter("KJ84.Q7.K953.J62", 1, {"1N", "P"}), "2C");
    ActAs(3);
    EXPECT_TRUE(SideUsedStayman());
    EXPECT_TRUE(StaymanAlert);
}

} // namespace

namespace {

// The later rules after a completed transfer (the round-3 decider hands the
// responder back to these rules): with a six-card major and invitational
// values the responder bids the major again.
TEST(NTResponderLateRules, SixCardMajorAfterTheTransferInvites)
{
    FreshDeal(1);
    SetDealtHandSHCD(3, "84.KJ9853.Q72.62");
    BuildPointTable();
    ScriptAuction({"1N", "P", "2D", "P", "2H", "P"});
    TransferDoneF = true;
    ActAs(3);
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(3, TotalPts);
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    bool decided = false, pass = false;
    WideChar strain = 'b';
    NT1ResponderLateRules(decided, pass, strain);
    EXPECT_TRUE(decided);
    EXPECT_FALSE(pass);
    EXPECT_EQ(strain, 'h');
}

} // namespace
