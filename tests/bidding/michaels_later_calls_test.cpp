// The later calls of a partnership that made a Michaels cue bid, through the
// round dispatchers: the cue bidder's next call after partner's answer, the
// advancer's next call after partner's pass, and the advancer's answer when
// the opponents splintered over the cue bid.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/dispatch/round_dispatch.h"
#include "core/auction_record.h"
#include "core/prefs.h"
#include "core/state.h"
#include "core/vocabulary.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    i32 Dealer;
    std::vector<std::string> Calls;  // made in turn from the dealer
    WideChar Splinterer;             // the seat letter of an opposing splinter, ' ' none
    WideChar SplinterStrain;
    const char* Expected;
    bool VulNS = false;
    bool VulEW = false;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<Row>;

// The seat to act after the calls holds the hand; a splinter of the
// opponents is recorded as their splinter raise records it; the seat's
// partnership dispatcher makes the call.
std::string CallOfRow(const Row& row)
{
    PrefsRestore keep;
    SetConvs({{"Advanced", 1}, {"MichaelsCueBF", 1}, {"Michaels2HigherF", 0}});
    const i32 seat = SetUpTurn(row.Hand, row.Dealer, row.Calls, row.VulNS, row.VulEW);
    if (row.Splinterer != ' ') SplinterBid = TSplinterRec{row.Splinterer, row.SplinterStrain};
    const i32 before = RecordedCallCount();
    if (seat == kNorth || seat == kSouth) RoundDispatchNS();
    else RoundDispatchEW();
    if (RecordedCallCount() != before + 1) return "calls made: " + std::to_string(RecordedCallCount() - before);
    return LastCallText();
}

class MichaelsLaterCalls : public ::testing::TestWithParam<Row> {};

TEST_P(MichaelsLaterCalls, CallsAsTheRulesSay)
{
    const Row& row = GetParam();
    EXPECT_EQ(CallOfRow(row), row.Expected) << row.Name << ": " << row.Hand;
}

// West opens 1C, North cue-bids 2C for the majors, South answers 2H and
// West passes: North's next call.
const std::vector<std::string> kHeartsAnswered = {"1C", "2CM", "P", "2H", "P"};
// West opens 1H, North cue-bids 2H (spades and a minor), South picks 3C and
// West jumps to 5H: North's next call.
const std::vector<std::string> kClubsThenFiveHearts = {"1H", "2HM", "P", "3C", "5H"};

const Row kCueBidderRows[] = {
    {"four hearts with extra values raise partner's hearts", "AQ943.KJ82.4.K32", kWest, kHeartsAnswered, ' ', ' ', "3H"},
    {"five hearts with a strong hand jump to game", "KJ543.AQ432.7.A2", kWest, kHeartsAnswered, ' ', ' ', "4H"},
    {"a minimum cue bid passes partner's two hearts", "QJ943.QJ82.4.J32", kWest, kHeartsAnswered, ' ', ' ', "P"},
    {"fourteen points and a singleton heart double their five hearts", "AKJ43.2.Q5.KJ432", kWest,
     kClubsThenFiveHearts, ' ', ' ', "X"},
    {"four aces, five hearts and few losers ask for aces", "AK432.AKQ43.A2.A", kWest, kHeartsAnswered, ' ', ' ', "4N"},
};
INSTANTIATE_TEST_SUITE_P(CueBidder, MichaelsLaterCalls, ::testing::ValuesIn(kCueBidderRows), RowName);

// West opens 1C, North cue-bids 2C, South answers 2H, West competes in 3C
// (or 4C) and North and East pass: South's next call.
const std::vector<std::string> kPartnerPassedOverThreeClubs = {"1C", "2CM", "P", "2H", "3C", "P", "P"};
const std::vector<std::string> kPartnerPassedOverFourClubs = {"1C", "2CM", "P", "2H", "4C", "P", "P"};

const Row kAdvancerRows[] = {
    {"six hearts compete again over three clubs", "32.KJ9432.Q2.K32", kWest, kPartnerPassedOverThreeClubs, ' ', ' ',
     "3H"},
    {"six good hearts and sixteen points bid game over four clubs", "A2.KQJ843.32.AQ2", kWest,
     kPartnerPassedOverFourClubs, ' ', ' ', "4H"},
    {"six hearts and eleven points bid again over four clubs", "K2.AJ9432.32.K32", kWest, kPartnerPassedOverFourClubs,
     ' ', ' ', "4H"},
    {"five hearts only: the advancer leaves three clubs to partner", "A2.KQ943.Q2.AK32", kWest,
     kPartnerPassedOverThreeClubs, ' ', ' ', "P"},
};
INSTANTIATE_TEST_SUITE_P(Advancer, MichaelsLaterCalls, ::testing::ValuesIn(kAdvancerRows), RowName);

// West opens 1H, North cue-bids 2H, East splinters with 4C: South answers.
const std::vector<std::string> kSplinterOverTheCue = {"1H", "2HM", "4C"};

const Row kSplinterRows[] = {
    {"seven diamonds headed by the ace bid the suit", "K3.A2.A3.AKJ9432", kWest, kSplinterOverTheCue, 'E', 'c', "4D"},
    {"a strong minor two-suiter bids four notrump", "K3.2.AKJ93.AQJ93", kWest, kSplinterOverTheCue, 'E', 'c', "4N"},
    {"a strong major two-suiter cue-bids their hearts", "AKJ32.AKJ32.32.A", kWest, kSplinterOverTheCue, 'E', 'c',
     "4H"},
    {"good spades at favourable vulnerability double for the lead", "KQJ32.32.32.Q432", kWest, kSplinterOverTheCue,
     'E', 'c', "X", false, true},
};
INSTANTIATE_TEST_SUITE_P(AfterTheirSplinter, MichaelsLaterCalls, ::testing::ValuesIn(kSplinterRows), RowName);

} // namespace
