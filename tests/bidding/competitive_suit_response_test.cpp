// The natural suit call of the second call in a competitive auction: the
// strain (the second suit of a two-suiter, else the longest suit, notrump
// for a flat hand) and the level (cheapest, a jump, or a pass over their
// 2NT when vulnerable). Each row deals the hand, scripts the auction and
// asks for the call, which the test then makes as the caller does.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/competitive/entries.h"
#include "tests/bidding/competitive_support.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct SuitResponseRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    i32 Dealer;
    std::vector<std::string> Calls;  // made in turn from the dealer
    std::vector<ConvSetting> Convs;
    bool VulNS;
    const char* Expected;
};

void PrintTo(const SuitResponseRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<SuitResponseRow>;

class CompetitiveSuitResponseRows : public ::testing::TestWithParam<SuitResponseRow> {};

TEST_P(CompetitiveSuitResponseRows, ChoosesStrainAndLevel)
{
    const SuitResponseRow& row = GetParam();
    PrefsRestore keep;
    SetConvs(row.Convs);
    SeatWith(row.Hand, row.Dealer, row.Calls, row.VulNS);
    const i32 before = RecordedCallCount();
    bool done = false;
    WideChar strain = ' ';
    CompetitiveSuitResponse(done, strain);
    EXPECT_TRUE(done) << row.Name << ": the response always decides";
    EXPECT_EQ(CallFromOutcome(done, strain, before), row.Expected) << row.Name << ": " << row.Hand;
}

const std::vector<ConvSetting> kNegDblOn = {{"NegDblF", 1}};
const std::vector<ConvSetting> kNegDblOff = {{"NegDblF", 0}};

// North opens 1C and East overcalls: South bids.
const std::vector<std::string> kOverTheirOneDiamond = {"1C", "1D"};
const std::vector<std::string> kOverTheirOneSpade = {"1C", "1S"};
// North passes and East opens: South bids.
const std::vector<std::string> kPartnerPassedOneSpade = {"P", "1S"};

const SuitResponseRow kStrainRows[] = {
    {"flat, majors of equal length: notrump", "KQ32.KQ32.K2.Q32", 1, kOverTheirOneSpade, kNegDblOn, false, "1N"},
    {"long hearts, 12 points: cheapest", "32.AKJ432.K32.32", 1, kOverTheirOneSpade, kNegDblOff, false, "2H"},
    {"five-five without a two-suiter's strength: no longest suit, notrump", "3.AKJ43.32.KQJ43", 1,
     kOverTheirOneSpade, kNegDblOn, false, "1N"},
};
INSTANTIATE_TEST_SUITE_P(Strain, CompetitiveSuitResponseRows, ::testing::ValuesIn(kStrainRows), RowName);

const SuitResponseRow kLevelRows[] = {
    {"15 total points: cheapest whatever the auction", "32.AKJ432.KJ2.32", 1, kOverTheirOneDiamond, kNegDblOff, false, "1H"},
    {"17 points, negative doubles on: cheapest", "32.AKJ432.AK2.32", 1, kOverTheirOneDiamond, kNegDblOn, false, "1H"},
    {"17 points, negative doubles off, above partner's clubs: one level up", "32.AKJ432.AK2.32", 1,
     kOverTheirOneDiamond, kNegDblOff, false, "2H"},
    {"17 points, partner passed, their 1S: two levels up", "32.AKJ432.AK2.32", 1, kPartnerPassedOneSpade, kNegDblOff,
     false, "3H"},
    {"their 2NT after partner's pass, 19 points, vulnerable: pass", "32.AKJ432.AKQ.32", 1, {"P", "2N"}, kNegDblOff,
     true, "P"},
    {"their 2NT after partner's pass, 19 points, not vulnerable: cheapest", "32.AKJ432.AKQ.32", 1, {"P", "2N"},
     kNegDblOff, false, "3H"},
    {"their four-level opening: cheapest", "32.AKJ432.AKQ.32", 1, {"P", "4S"}, kNegDblOff, false, "5H"},
};
INSTANTIATE_TEST_SUITE_P(Level, CompetitiveSuitResponseRows, ::testing::ValuesIn(kLevelRows), RowName);

} // namespace
