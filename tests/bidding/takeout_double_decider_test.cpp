// The take-out-double decider from fixed hands and auctions: its first
// rules (the preempt, the double after their take-out double of partner's
// bid, the hand-over), the modern answers' first block, its pass and the
// level of its raise of partner's suit. North deals and opens; East
// doubles for take-out; South acts (seats 1 to 4 are North, East, South,
// West).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/doubles.h"
#include "bidding/competitive/entries.h"
#include "bidding/competitive/takeout_double_decider_frame.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct DeciderRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    const char* Expected;
};

void PrintTo(const DeciderRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<DeciderRow>;

const std::vector<ConvSetting> kModern = {{"ModernTkOutResponseF", 1}};
const std::vector<ConvSetting> kModernNoLimitRaises = {{"ModernTkOutResponseF", 1}, {"LmtRF", 0}};

std::string DeciderCall(const DeciderRow& row)
{
    SetUpTurn(row.Hand, 1, row.Calls);
    TkOutDblDecider();
    return LastCallText();
}

class TakeoutDoubleDecider : public ::testing::TestWithParam<DeciderRow> {};

TEST_P(TakeoutDoubleDecider, MakesOneCallAsTheRulesSay)
{
    const DeciderRow& row = GetParam();
    PrefsRestore restore;
    SetConvs(row.Convs);
    const std::size_t before = row.Calls.size();
    EXPECT_EQ(DeciderCall(row), row.Expected) << row.Name;
    EXPECT_EQ(RecordedCallCount(), static_cast<i32>(before) + 1) << row.Name << ": exactly one call";
}

const DeciderRow kRows[] = {
    // First rules.
    {"seven clubs, partner short in hearts: preempt", "2.32.KQJ8642.432", {"1H", "X"}, {}, "3C"},
    {"17 points, a singleton heart: redouble", "AK32.2.KQ32.AJ32", {"1H", "X"}, {}, "XX"},
    {"17 points with four hearts: not the first redouble, the traditional one", "AK3.K432.KQ3.A32", {"1H", "X"}, {}, "XX"},
    // The modern answers, ten points or more.
    {"2NT answer: four hearts, 11 points, a good spade suit", "KJ32.Q432.K32.Q2", {"1H", "X"}, kModern, "2N"},
    {"limit raise 2NT: four hearts, 10 points, no good major", "9832.Q432.K32.KQ", {"1H", "X"}, kModern, "2N"},
    {"no limit raises: balanced with their double: redouble", "9832.Q432.K32.KQ", {"1H", "X"}, kModernNoLimitRaises, "XX"},
    {"three hearts and 11 points: redouble", "9832.KQ4.K32.QJ2", {"1H", "X"}, kModern, "XX"},
    {"three hearts, flat 10 counts under ten: three-level raise", "9832.KQ4.K32.Q32", {"1H", "X"}, kModern, "3H"},
    {"long suit over partner's minor", "32.32.Q32.AKJ643", {"1C", "X"}, kModern, "1D"},
    // Less than ten points, with a fit.
    {"eight losers, 6 points: three-level raise", "K432.K9432.32.32", {"1H", "X"}, kModern, "3H"},
    {"3 points: nothing in the first block, the second raises", "9432.K9432.32.32", {"1H", "X"}, kModern, "2H"},
    {"3 points and two hearts: nothing in either block, pass", "9432.K9.5432.432", {"1H", "X"}, kModern, "P"},
};
INSTANTIATE_TEST_SUITE_P(Rows, TakeoutDoubleDecider, ::testing::ValuesIn(kRows), RowName);

TEST(TakeoutDoubleDecider, RedoubleRecordsTheTakeoutDoubleOfPartnersBid)
{
    SetUpTurn("AK32.2.KQ32.AJ32", 1, {"1H", "X"});
    TkOutDblDecider();
    EXPECT_EQ(LastCallText(), "XX");
    EXPECT_TRUE(TkOutDblMade);
    EXPECT_EQ(Doubler, BidLetter);
    EXPECT_EQ(DbledCall.Level, '1');
    EXPECT_EQ(DbledCall.Strain, 'h');
    EXPECT_EQ(DbledCall.By, 'N');
}

TEST(TakeoutDoubleDecider, TwoNotrumpAnswersCarryTheirOwnAlerts)
{
    PrefsRestore restore;
    SetConvs(kModern);
    SetUpTurn("KJ32.Q432.K32.Q2", 1, {"1H", "X"});
    TruscottAlert = LimitRaiseAlert = false;
    TkOutDblDecider();
    EXPECT_TRUE(TruscottAlert);
    EXPECT_FALSE(LimitRaiseAlert);
    EXPECT_EQ(SideAgreedSuit(), 'h');

    SetUpTurn("9832.Q432.K32.KQ", 1, {"1H", "X"});
    TruscottAlert = LimitRaiseAlert = false;
    TkOutDblDecider();
    EXPECT_FALSE(TruscottAlert);
    EXPECT_TRUE(LimitRaiseAlert);
}

TEST(TakeoutDoubleDecider, PassMarksAPassedHandButNotTheOpener)
{
    PrefsRestore restore;
    SetConvs(kModern);
    SetUpTurn("9432.K9.5432.432", 1, {"1H", "X"});
    TkOutDblDecider();
    EXPECT_EQ(LastCallText(), "P");
    EXPECT_TRUE(IsPassedHand());

    SetUpTurn("9432.K9432.32.32", 1, {"1H", "X", "P", "P"});
    TkOutDblDecider();
    EXPECT_EQ(LastCallText(), "P");
    EXPECT_FALSE(IsPassedHand());
}

// ---- The level of a raise of partner's suit ----

struct RaiseRow {
    const char* Name;
    char PartnerStrain;
    i32 PartnerLen;
    i32 Adj;
    char Level;
    bool Jump;
};

void PrintTo(const RaiseRow& row, std::ostream* os) { *os << row.Name; }

const auto RaiseRowName = RowNameOf<RaiseRow>;

class RaiseLevel : public ::testing::TestWithParam<RaiseRow> {};

TEST_P(RaiseLevel, SetsTheLevelAndAgreesTheSuit)
{
    const RaiseRow& row = GetParam();
    SetUpTurn("432.432.432.5432", 1, {"1H", "P"});
    TkOutDblFrame f;
    f.PartnerStrain = row.PartnerStrain;
    f.PartnerLen = row.PartnerLen;
    AdjPts = row.Adj;
    RaisePartnerSuit(f);
    EXPECT_EQ(Auction.NewLevel, row.Level) << row.Name;
    EXPECT_EQ(SideJumpBid(), row.Jump) << row.Name;
    EXPECT_TRUE(f.Decided);
    EXPECT_EQ(f.Strain, row.PartnerStrain);
    EXPECT_EQ(SideAgreedSuit(), row.PartnerStrain);
}

const RaiseRow kRaises[] = {
    {"eight clubs, 12 points: five", 'c', 8, 12, '5', false},
    {"seven clubs: four", 'c', 7, 12, '4', false},
    {"seven diamonds: five", 'd', 7, 12, '5', false},
    {"four hearts, 17 points: a jump, not game", 'h', 4, 17, '3', true},
    {"four hearts, 19 points: game", 'h', 4, 19, '4', false},
    {"six hearts, 8 points: a preemptive jump", 'h', 6, 8, '3', true},
    {"four hearts, 12 points: the cheapest level", 'h', 4, 12, '1', false},
};
INSTANTIATE_TEST_SUITE_P(Rows, RaiseLevel, ::testing::ValuesIn(kRaises), RaiseRowName);

} // namespace
