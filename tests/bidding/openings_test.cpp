// Opening bids of a computer seat from fixed hands: each row gives the hand,
// the seat's position and the convention switches, and the call expected.
#include <gtest/gtest.h>

#include "core/conventions.h"

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/first_call/acol_nt_range.h"
#include "core/sides.h"
#include "core/prefs.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"
#include "core/alert_flags.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct OpeningRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    i32 Dealer;        // North (1) acts; the seats from the dealer pass first
    bool VulNS;
    std::vector<ConvSetting> Convs;
    const char* Expected;
};

// The convention cards start at their defaults: American Standard, 15-17
// notrump, weak twos, Advanced level.
const std::vector<ConvSetting> kT12 = {{"T12_14", 1}, {"T15_17", 0}, {"T16_18", 0}};
const std::vector<ConvSetting> kT16 = {{"T12_14", 0}, {"T15_17", 0}, {"T16_18", 1}};
const std::vector<ConvSetting> kStrongTwos = {{"TwoWeakBidF", 0}, {"TwoStrongBidF", 1}};
const std::vector<ConvSetting> kAcol = {{"ACOLF", 1}, {"AmStdF", 0}};
const std::vector<ConvSetting> kBenjamin = {{"ACOLF", 1}, {"AmStdF", 0}, {"BenjF", 1}};
const std::vector<ConvSetting> kIntermediate = {{"Advanced", 0}, {"Intm", 1}};
const std::vector<ConvSetting> kIntermediateT12 = {{"T12_14", 1}, {"T15_17", 0}, {"Advanced", 0}, {"Intm", 1}};

void PrintTo(const OpeningRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<OpeningRow>;

class Openings : public ::testing::TestWithParam<OpeningRow> {};

TEST_P(Openings, OpensAsTheRulesSay)
{
    const OpeningRow& row = GetParam();
    SetConvs(row.Convs);
    EXPECT_EQ(CallOf(1, row.Hand, row.Dealer, row.VulNS), row.Expected) << row.Name << ": " << row.Hand;
}

const OpeningRow kRows[] = {
    // One notrump by range.
    {"balanced 15, range 15-17", "AQ4.KJ3.K942.Q85", 1, false, {}, "1N"},
    {"4-4-3-2 16, range 15-17", "KQ42.A3.KJ62.K74", 1, false, {}, "1N"},
    {"4-4-3-2 16, range 16-18", "KQ42.A3.KJ62.K74", 1, false, kT16, "1N"},
    {"4-4-3-2 15, range 16-18: one of a suit", "KQ42.A3.KJ62.Q74", 1, false, kT16, "1C"},
    {"balanced 13, range 12-14", "K42.AJ3.Q942.K85", 1, false, kT12, "1N"},
    {"five hearts, doubleton king", "K3.AQ432.KJ2.Q54", 1, false, {}, "1N"},
    {"five hearts, jack doubleton, Advanced", "J3.AKJ32.KJ2.Q54", 1, false, {}, "1N"},
    {"five hearts, jack doubleton, king second", "J3.AKJ32.KJ2.Q54", 1, false, kIntermediate, "1H"},
    {"five hearts, jack doubleton, small second", "J3.A5432.KQ2.KQ4", 1, false, kIntermediate, "1N"},
    {"five clubs, 5-3-3-2, 15", "KQ4.A2.KJ632.Q43", 1, false, {}, "1N"},
    // One-level suit choice.
    {"five spades, 14", "AKJ53.K4.Q72.J84", 1, false, {}, "1S"},
    {"five spades and five clubs", "AKJ53.2.KQT94.32", 1, false, {}, "1S"},
    {"five hearts and five diamonds", "3.AKJ53.32.KQT94", 1, false, {}, "1H"},
    {"four-four in the minors, 18", "A43.K2.AJ53.AQ42", 1, false, {}, "1C"},
    // Strong hands.
    {"25 balanced, weak twos: 2C", "AKQ4.AK3.KQ2.A42", 1, false, {}, "2C"},
    {"strong twos: two of the long suit", "AKQJ752.AK3.A2.4", 1, false, kStrongTwos, "2S"},
    {"Acol two in spades", "AKQJ63.AQ4.K3.52", 1, false, kAcol, "2S"},
    {"Benjamin: seven-card suit, 17 HCP: 2C", "AKQJ752.AK3.42.4", 1, false, kBenjamin, "2C"},
    {"Benjamin: 25 balanced: 2D", "AKQ4.AK3.KQ2.A42", 1, false, kBenjamin, "2D"},
    {"Benjamin: 21 with 5-4-2-2: 2NT", "AKQ42.AQJ3.K2.Q3", 1, false, kBenjamin, "2N"},
    {"balanced 20, range 15-17: 2NT", "AK42.KQ3.AJ2.K53", 1, false, {}, "2N"},
    {"balanced 21, range 12-14, Intermediate: 3NT", "AK42.KQ3.AQ2.K53", 1, false, kIntermediateT12, "3N"},
    {"balanced 20, range 12-14: 2NT", "AK42.KQ3.AJ2.K53", 1, false, kIntermediateT12, "2N"},
    {"balanced 20, range 16-18: one of a suit", "AK42.KQ3.AJ2.K53", 1, false, kT16, "1C"},
    {"balanced 21, range 16-18: 2NT", "AK42.KQ3.AQ2.K53", 1, false, kT16, "2N"},
    {"balanced 25, strong twos: 3NT", "AKQ4.AK3.KQ2.A42", 1, false, kStrongTwos, "3N"},
    {"five diamonds, 19 balanced: one of the suit", "K5.AJ3.KQ2.AQ975", 1, false, {}, "1D"},
    // Weak twos and preempts.
    {"six spades, 6 HCP: weak two", "KQJ953.42.83.742", 1, false, {}, "2S"},
    {"five spades in third seat: weak two", "KQJ93.42.832.742", 3, false, {}, "2S"},
    {"five spades in first seat: no weak two", "KQJ93.42.832.742", 1, false, {}, "P"},
    {"six hearts, 10 HCP, first seat", "K32.AQJ932.42.83", 1, false, {}, "2H"},
    {"six hearts, 10 HCP, third seat", "K32.AQJ932.42.83", 3, false, {}, "2H"},
    {"six hearts, 10 HCP, fourth seat", "K32.AQJ932.42.83", 2, false, {}, "2H"},
    {"seven spades, 6 HCP: three-level preempt", "KQJ9853.4.832.74", 1, false, {}, "3S"},
    {"seven clubs, 6 HCP: three clubs", "4.83.KQJ9853.742", 1, false, {}, "3C"},
    {"seven spades vulnerable: three spades", "KQJ9853.4.832.74", 1, true, {}, "3S"},
    {"Acol with Benjamin twos: weak two in spades", "QJ9532.A4.3.K432", 1, false, kBenjamin, "2S"},
    {"six spades, 5 HCP: too weak for a weak two", "KQT953.42.83.742", 1, false, {}, "P"},
    // Weak hands and the fourth seat.
    {"too weak to open", "8642.J53.Q72.943", 1, false, {}, "P"},
    {"fourth seat, 11 HCP and four spades", "AQ42.K53.Q72.943", 2, false, {}, "1C"},
    {"fourth seat, 11 HCP and three spades", "AQ4.K53.Q72.9432", 2, false, {}, "P"},
    {"fourth seat, six spades headed K-Q", "KQJ953.42.83.742", 2, false, {}, "1S"},
    {"second seat, six spades with 5 HCP", "KQ9853.42.83.742", 4, false, {}, "P"},
};

INSTANTIATE_TEST_SUITE_P(Table, Openings, ::testing::ValuesIn(kRows), RowName);

} // namespace

TEST(OpeningMarks, NotrumpOpeningMarksTheSideAndAPassMarksAPassedHand)
{
    EXPECT_EQ(CallOf(1, "AQ4.KJ3.K942.Q85", 1), "1N");
    EXPECT_TRUE(DealState.NTAuctionNS);
    EXPECT_EQ(DealState.RoundNS, 1);
    EXPECT_EQ(Auction.FirstBidNS.Level, '1');
    EXPECT_EQ(Auction.FirstBidNS.Strain, 't');

    EXPECT_EQ(CallOf(1, "8642.J53.Q72.943", 1), "P");
    EXPECT_TRUE(IsPassedHand());
    EXPECT_EQ(DealState.RoundNS, 0);
}

TEST(OpeningMarks, WeakTwoSetsTheSideMarkAndItsAlert)
{
    EXPECT_EQ(CallOf(1, "KQJ953.42.83.742", 1), "2S");
    EXPECT_TRUE(WkTwoOpenedNS);
    EXPECT_TRUE(WeakTwoAlert);
}

TEST(OpeningMarks, PreemptRecordsThePreempter)
{
    EXPECT_EQ(CallOf(1, "KQJ9853.4.832.74", 1), "3S");
    EXPECT_TRUE(PreemptAlert);
}

TEST(AcolNotrumpRange, FollowsVulnerabilityOnTheDealsCardsOnly)
{
    SetConvs(kAcol);
    // 13 HCP, 4-4-3-2: a weak notrump when not vulnerable.
    EXPECT_EQ(CallOf(1, "KJ42.A3.Q962.K74", 1, false), "1N");
    EXPECT_EQ(ConvCards.T12_14, 1);
    EXPECT_EQ(ConvCards.T15_17, 0);
    // Vulnerable the range is 15-17 again and the hand opens a suit.
    EXPECT_NE(CallOf(1, "KJ42.A3.Q962.K74", 1, true), "1N");
    EXPECT_EQ(ConvCards.T12_14, 0);
    EXPECT_EQ(ConvCards.T15_17, 1);
    // The user's own card is never rewritten.
    CallOf(1, "KJ42.A3.Q962.K74", 1, false);
    EXPECT_EQ(Prefs.T12_14, 0);
    EXPECT_EQ(Prefs.T15_17, 1);
}

TEST(AcolNotrumpRange, VulnerableWithTheStrongRangeKeyPlaysSixteenToEighteen)
{
    SetConvs(kAcol);
    ConvCards.NTRangeKey = "T16_18";
    EXPECT_EQ(CallOf(1, "KQ42.A3.KJ62.K74", 1, true), "1N");
    EXPECT_EQ(ConvCards.T16_18, 1);
    EXPECT_EQ(ConvCards.T15_17, 0);
}

TEST(AcolNotrumpRange, AllVulnerabilitiesByteKeepsTheRange)
{
    SetConvs(kAcol);
    SetConvs({{"AllVulnNT", 1}});
    CallOf(1, "KJ42.A3.Q962.K74", 1, false);
    EXPECT_EQ(ConvCards.T15_17, 1);
    EXPECT_EQ(ConvCards.T12_14, 0);
}

TEST(OpeningCards, EastAndWestOpenByTheOpponentsCard)
{
    SetConvs({{"EnemyT12_14", 1}, {"EnemyT15_17", 0}});
    EXPECT_EQ(CallOf(2, "K42.AJ3.Q942.K85", 2), "1N");
    EXPECT_TRUE(DealState.NTAuctionEW);
    EXPECT_EQ(Auction.FirstBidEW.By, 'E');
    // North's own card still plays 15-17: the same 13 count is no notrump.
    EXPECT_NE(CallOf(1, "K42.AJ3.Q942.K85", 1), "1N");
}
