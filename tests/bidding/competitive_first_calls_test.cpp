// A computer seat's first call over an enemy opening, from fixed hands and
// auctions: take-out doubles, simple, jump and preemptive overcalls, the
// notrump overcall, the unusual notrump, Michaels, and the defence to an
// enemy 1NT chosen by the convention card. North acts; West opened (hands
// are written spades.hearts.clubs.diamonds).
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/sides.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct CompetitiveRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;  // from West, the dealer, up to North
    std::vector<ConvSetting> Convs;
    const char* Expected;
};

const std::vector<ConvSetting> kIntermediateJumps = {{"weak_OvercallF", 0}, {"int_OvercallF", 1}};
const std::vector<ConvSetting> kAstro = {{"NaturalF", 0}, {"AstroF", 1}};
const std::vector<ConvSetting> kLandy = {{"NaturalF", 0}, {"LandyF", 1}};
const std::vector<ConvSetting> kCappelletti = {{"NaturalF", 0}, {"CappellettiF", 1}};
const std::vector<ConvSetting> kBrozel = {{"NaturalF", 0}, {"BrozelF", 1}};

void PrintTo(const CompetitiveRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<CompetitiveRow>;

// Every row ends with the convention switches put back, so that the next
// row starts from the defaults.
void ResetConvs(const std::vector<ConvSetting>& convs)
{
    std::vector<ConvSetting> back;
    for (const ConvSetting& c : convs) back.push_back({c.Key, c.Value ? 0 : 1});
    SetConvs(back);
}

class CompetitiveFirstCalls : public ::testing::TestWithParam<CompetitiveRow> {};

TEST_P(CompetitiveFirstCalls, CallsAsTheRulesSay)
{
    const CompetitiveRow& row = GetParam();
    SetConvs(row.Convs);
    EXPECT_EQ(CallAfter(row.Hand, 4, row.Calls), row.Expected) << row.Name << ": " << row.Hand;
    ResetConvs(row.Convs);
}

const CompetitiveRow kRows[] = {
    // Take-out doubles of a one-level opening.
    {"short in their hearts, 14 HCP", "AQ32.5.KJ32.A432", {"1H"}, {}, "X"},
    {"4-3-3-3 with both majors over clubs", "K983.KJ2.J2.A432", {"1C"}, {}, "X"},
    {"five-five majors, 12 HCP over clubs", "KQ932.AQJ32.3.32", {"1C"}, {}, "X"},
    // Simple overcalls.
    {"five good spades, 10 HCP", "KQJ82.54.A43.932", {"1H"}, {}, "1S"},
    {"six spades, third card the jack", "KQJ983.54.43.932", {"1C"}, {}, "1S"},
    {"strong six spades, 19 HCP", "AKQJ32.KQ3.A3.32", {"1C"}, {}, "1S"},
    // Jump and preemptive overcalls.
    {"weak jump in spades", "KT9832.Q4.Q3.432", {"1C"}, {}, "2S"},
    {"the same hand plays intermediate jumps: simple overcall", "KT9832.Q4.Q3.432", {"1C"}, kIntermediateJumps, "1S"},
    {"intermediate jump with 12 HCP", "AQJ983.K4.Q3.432", {"1C"}, kIntermediateJumps, "2S"},
    {"seven hearts, 6 HCP: preemptive jump", "4.KQJ8753.43.932", {"1C"}, {}, "3H"},
    {"seven spades over diamonds: preemptive jump", "KQJ9832.4.43.432", {"1D"}, {}, "3S"},
    // Notrump overcalls.
    {"16 balanced with their diamonds stopped: 1NT", "AQ3.KJ3.Q32.KJ32", {"1D"}, {}, "1N"},
    {"the minors over spades: unusual 2NT", "3.32.KQJ32.AQT32", {"1S"}, {}, "2N"},
    {"the minors over hearts: unusual 2NT", "3.32.KQJ32.AQT32", {"1H"}, {}, "2N"},
    // Michaels with a strong two-suiter.
    {"spades and diamonds, 20 HCP, over hearts: cue bid", "AKJ83.2.AQ.AQ865", {"1H"}, {}, "2H"},
    // The defence to an enemy (strong) 1NT by the side's card.
    {"natural: 17 balanced doubles", "AQ3.KJ3.KQ32.Q32", {"1N"}, {}, "X"},
    {"Astro: the same hand passes", "AQ3.KJ3.KQ32.Q32", {"1N"}, kAstro, "P"},
    {"Landy: the same hand doubles", "AQ3.KJ3.KQ32.Q32", {"1N"}, kLandy, "X"},
    {"natural: six good clubs double", "A3.5.KQJT92.A432", {"1N"}, {}, "X"},
    {"Cappelletti: the long-suit double", "A3.5.KQJT92.A432", {"1N"}, kCappelletti, "X"},
    {"Astro: the long suit passes", "A3.5.KQJT92.A432", {"1N"}, kAstro, "P"},
    {"Brozel: the long suit doubles to show one suit", "A3.5.KQJT92.A432", {"1N"}, kBrozel, "X"},
};

INSTANTIATE_TEST_SUITE_P(Table, CompetitiveFirstCalls, ::testing::ValuesIn(kRows), RowName);

} // namespace

TEST(CompetitiveMarks, MichaelsAndPreemptsRecordTheirBidder)
{
    EXPECT_EQ(CallAfter("AKJ83.2.AQ.AQ865", 4, {"1H"}), "2H");
    EXPECT_EQ(MichaelsBidder, 'N');
    EXPECT_TRUE(MichaelsCueBidAlert);

    EXPECT_EQ(CallAfter("KT9832.Q4.Q3.432", 4, {"1C"}), "2S");
    EXPECT_EQ(WeakJumpOvercaller, 'N');
    EXPECT_EQ(OvercallerNS, 'N');

    EXPECT_EQ(CallAfter("3.32.KQJ32.AQT32", 4, {"1S"}), "2N");
    EXPECT_TRUE(UnusualNTAlert);
}

TEST(CompetitiveMarks, CappellettiDoubleRaisesItsAlertAndTheTakeoutDoubleItsMarks)
{
    SetConvs(kCappelletti);
    EXPECT_EQ(CallAfter("A3.5.KQJT92.A432", 4, {"1N"}), "X");
    EXPECT_TRUE(CappellettiAlert);
    EXPECT_TRUE(PenaltyDoubledBy(1));
    ResetConvs(kCappelletti);

    EXPECT_EQ(CallAfter("AQ32.5.KJ32.A432", 4, {"1H"}), "X");
    EXPECT_TRUE(SideDblF);
    EXPECT_TRUE(Auction.DblFlagNS);
    EXPECT_EQ(Auction.FirstBidNS.By, 'N');
}

TEST(CompetitiveFirstCalls, TheSameHandWithoutEnemyBiddingOpens)
{
    // The stages over enemy bidding leave an unopened auction to the openings.
    EXPECT_EQ(CallAfter("KQJ82.54.A43.K32", 1, {}), "1S");
    EXPECT_EQ(CallAfter("AQ3.KJ3.Q32.KJ32", 1, {}), "1N");
}
