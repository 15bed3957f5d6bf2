// The first calls decided before the overcall stage, from fixed hands and
// auctions: the direct slam openings, the gambling 3NT, the very strong
// hands and cue bids over enemy preempts, the Michaels cue bid, the weak
// jump and the lead-directing doubles (hands are written
// spades.hearts.clubs.diamonds).
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct EntryRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    std::vector<std::string> Calls;  // from the dealer up to the seat to act
    const char* Expected;
    std::vector<ConvSetting> Convs = {};
};

void PrintTo(const EntryRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<EntryRow>;

class CompetitiveEntries : public ::testing::TestWithParam<EntryRow> {};

TEST_P(CompetitiveEntries, CallsAsTheRulesSay)
{
    const EntryRow& row = GetParam();
    SetConvs(row.Convs);
    EXPECT_EQ(CallAfter(row.Hand, row.Dealer, row.Calls), row.Expected) << row.Name << ": " << row.Hand;
    std::vector<ConvSetting> back;
    for (const ConvSetting& c : row.Convs) back.push_back({c.Key, c.Value ? 0 : 1});
    SetConvs(back);
}

const EntryRow kRows[] = {
    {"thirteen spades: seven", "AKQJT98765432...", 1, {}, "7S"},
    {"ten spades to A-K-Q and all four aces: seven", "AKQJT98765.A.A.A", 1, {}, "7S"},
    {"every suit headed A-K-Q: 7NT", "AKQ2.AKQ.AKQ.AKQ", 1, {}, "7N"},
    {"balanced 22 over 3D raised to 4D, four diamonds: cue bid", "AK2.AQ2.AJ2.KJ32", 2, {"3D", "P", "4D"}, "5D"},
    {"the same strength with three diamonds: take-out double", "AK32.AQ2.AJ2.KJ2", 2, {"3D", "P", "4D"}, "X"},
    {"a solid seven-card minor, 13 HCP: gambling 3NT", "J32.Q2.AKQJ932.2", 1, {}, "3N"},
    {"the gambling hand in fourth seat, one suit stopped: one club", "J32.Q2.AKQJ932.2", 2, {"P", "P", "P"}, "1C"},
    {"a solid seven-card minor, 10 HCP: the preempt replaces 3NT", "432.32.AKQJ932.2", 1, {}, "3C"},
    {"3NT after their hearts and clubs, K-Q-J-10-9 of dummy's clubs and an ace: double", "432.32.KQJT9.A32", 2,
     {"1H", "P", "2C", "P", "2N", "P", "3N"}, "X"},
    {"the same suit with its ace and no ace outside: no double", "432.32.AQJT9.Q32", 2,
     {"1H", "P", "2C", "P", "2N", "P", "3N"}, "P"},
    {"five-five in spades and clubs, 9 HCP, 10 total, over 1H: cue bid", "KQ932.2.KJ932.32", 4, {"1H"}, "2H"},
    {"the same hand without the cue bid: the simple overcall", "KQ932.2.KJ932.32", 4, {"1H"}, "1S",
     {{"MichaelsCueBF", 0}}},
    {"five-five in spades and clubs, 11 HCP, over 1H: spades, no cue bid", "KQ932.2.KJ932.Q2", 4, {"1H"}, "1S"},
    {"six weak spades over 1H: the weak jump", "KT9832.Q4.Q3.432", 4, {"1H"}, "2S"},
    {"six weak hearts over their 1H: no jump in their suit", "Q4.KT9832.Q3.432", 4, {"1H"}, "P"},
};
INSTANTIATE_TEST_SUITE_P(Table, CompetitiveEntries, ::testing::ValuesIn(kRows), RowName);

} // namespace

TEST(CompetitiveEntryMarks, AJumpInTheEnemySuitLeavesNoMark)
{
    EXPECT_EQ(CallAfter("KT9832.Q4.Q3.432", 4, {"1H"}), "2S");
    EXPECT_EQ(WeakJumpOvercaller, 'N');
    EXPECT_EQ(CallAfter("Q4.KT9832.Q3.432", 4, {"1H"}), "P");
    EXPECT_NE(WeakJumpOvercaller, 'N');
    EXPECT_NE(PreemptBidder, 'N');
}

TEST(CompetitiveEntryMarks, TheGambling3NTRecordsItsBidder)
{
    EXPECT_EQ(CallAfter("J32.Q2.AKQJ932.2", 1, {}), "3N");
    EXPECT_EQ(Gambling3NTBidder, 'N');
}

TEST(CompetitiveEntryMarks, TheLeadDirectingDoubleAsksForDummysSuitOrLeavesNoMark)
{
    const std::vector<std::string> auction = {"1H", "P", "2C", "P", "2N", "P", "3N"};
    EXPECT_EQ(CallAfter("432.32.KQJT9.A32", 2, auction), "X");
    EXPECT_TRUE(LeadDirDbl);
    EXPECT_EQ(LeadDirDblBid.Suit, kClubs);
    EXPECT_EQ(PlanSuits[1], kClubs);

    // Without an ace outside the suit the marks are withdrawn again.
    EXPECT_EQ(CallAfter("432.32.AQJT9.Q32", 2, auction), "P");
    EXPECT_FALSE(LeadDirDbl);
    EXPECT_EQ(LeadDirDblBid.Suit, 0);
    EXPECT_EQ(PlanSuits[1], 0);
}
