// The opener's rebid (the partnership's third call) from fixed hands and
// auctions: each row gives the hand, the dealer, the calls before the seat
// to act and the switches changed from their defaults, and the call the
// seat makes. The small tests and suit pickers of the rebid rules are
// checked on fixed hands.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/unbid_stoppers.h"
#include "bidding/opener_rebid/not_two_over_one.h"
#include "bidding/opener_rebid/third_call.h"
#include "bidding/opener_rebid/entries.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct RebidRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    i32 Dealer;
    std::vector<std::string> Calls;  // made in turn from the dealer
    std::vector<ConvSetting> Convs;
    const char* Expected;
};

void PrintTo(const RebidRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<RebidRow>;

class OpenerRebids : public ::testing::TestWithParam<RebidRow> {};

// The switches the rows change, back at their defaults before each row.
const std::vector<ConvSetting> kDefaults = {{"T12_14", 0}, {"T15_17", 1}, {"T16_18", 0}};

TEST_P(OpenerRebids, RebidsAsTheRulesSay)
{
    const RebidRow& row = GetParam();
    ResetDoubleState();  // a fresh deal of the fixture keeps the last doubler
    SetConvs(kDefaults);
    SetConvs(row.Convs);
    EXPECT_EQ(CallAfter(row.Hand, row.Dealer, row.Calls), row.Expected) << row.Name << ": " << row.Hand;
}

const std::vector<ConvSetting> kT12 = {{"T12_14", 1}, {"T15_17", 0}, {"T16_18", 0}};
const std::vector<ConvSetting> kT16 = {{"T12_14", 0}, {"T15_17", 0}, {"T16_18", 1}};

// North (dealer 1) opened, East passed, South responded, West passed: North
// rebids.
const RebidRow kBalancedRebids[] = {
    {"2NT with 18 over a one-level response, 15-17 notrump", "K4.AJ5.KJ4.AQ876", 1, {"1D", "P", "1S", "P"}, {}, "2N"},
    {"2NT with 17 over a one-level response, 12-14 notrump", "K4.AJ5.KJ4.AJ876", 1, {"1D", "P", "1S", "P"}, kT12, "2N"},
    {"2NT with 20 over a one-level response, 16-18 notrump", "K4.AQ5.KQ4.AQ876", 1, {"1D", "P", "1S", "P"}, kT16, "2N"},
};
INSTANTIATE_TEST_SUITE_P(BalancedOpener, OpenerRebids, ::testing::ValuesIn(kBalancedRebids), RowName);

const RebidRow kStrongAndLongSuits[] = {
    {"jump shift into four spades over partner's diamonds", "AKJ4.54.AQ8.AQJ3", 1, {"1C", "P", "1D", "P"}, {}, "2S"},
    {"game in partner's major with four trumps and 20", "AK54.A4.K4.AQ654", 1, {"1D", "P", "1S", "P"}, {}, "4S"},
    {"jump shift into spades with 20 and a singleton in partner's suit", "AK54.5.AKJ54.KQ4", 1, {"1C", "P", "1H", "P"},
     {}, "2S"},
    {"ace ask with a fit, a singleton and 22 adjusted", "AKJ4.5.AQ85.AJ43", 1, {"1C", "P", "1D", "P"}, {}, "4N"},
    {"seven-card suit rebid over a natural 1NT", "AKJ9874.5.K43.32", 1, {"1S", "P", "1N", "P"}, {{"Forcing1NTF", 0}},
     "2S"},
    {"over a forcing 1NT the good seven-card suit jumps", "AKJ9874.5.K43.32", 1, {"1S", "P", "1N", "P"},
     {{"Forcing1NTF", 1}}, "3S"},
};
INSTANTIATE_TEST_SUITE_P(StrongAndLongSuits, OpenerRebids, ::testing::ValuesIn(kStrongAndLongSuits), RowName);

// The opener with at most 15 points.
const RebidRow kMinimumRebids[] = {
    {"six-card major rebid at the two level", "K4.AQJ874.K54.32", 1, {"1H", "P", "1S", "P"}, {}, "2H"},
    {"raise of partner's major with four trumps", "A4.KJ54.54.AQ876", 1, {"1D", "P", "1H", "P"}, {}, "2H"},
    {"1NT with a balanced minimum", "K4.AQ5.J54.KJ32", 1, {"1D", "P", "1S", "P"}, {}, "1N"},
    {"unpassed partner's new suit is not passed", "J54.K4.Q54.AKJ54", 1, {"1D", "P", "1S", "P"}, {}, "1N"},
};
INSTANTIATE_TEST_SUITE_P(MinimumHand, OpenerRebids, ::testing::ValuesIn(kMinimumRebids), RowName);

// The opponents compete over the side's opening and response.
const RebidRow kCompetitiveRebids[] = {
    {"4-4-4-1 opener shows spades over partner's hearts", "AK54.5.KJ54.Q654", 1, {"1D", "P", "1H", "P"}, {}, "1S"},
};
INSTANTIATE_TEST_SUITE_P(Competition, OpenerRebids, ::testing::ValuesIn(kCompetitiveRebids), RowName);

// Partner's bid doubled for take-out: three cards in his major and values
// jump to game.
TEST(RuleSetAfterTakeoutDouble, RaisesPartnersDoubledMajorToGame)
{
    ResetDoubleState();
    SetUpTurn("A54.K54.KJ4.Q654", 1, {"1D", "P", "1H", "X"});
    DbledCall = TCallRec{'1', 'h', PartnerLetter()};  // the call West doubled
    bool decided = false, passNow = false;
    WideChar strain = 'b';
    OpenRad5RulesA(decided, passNow, strain);
    EXPECT_TRUE(decided);
    EXPECT_EQ(strain, 'h');
    EXPECT_EQ(Auction.NewLevel, '4');
    EXPECT_EQ(AuctionSuit1, kHearts);
}

// With two hearts the raise is not made; the rule set leaves the call open.
TEST(RuleSetAfterTakeoutDouble, NoRaiseWithTwoCardsInTheDoubledMajor)
{
    ResetDoubleState();
    SetUpTurn("A54.K5.KJ4.Q6543", 1, {"1D", "P", "1H", "X"});
    DbledCall = TCallRec{'1', 'h', PartnerLetter()};
    bool decided = false, passNow = false;
    WideChar strain = 'b';
    OpenRad5RulesA(decided, passNow, strain);
    EXPECT_NE(strain, 'h');
}

// East overcalled and rebid his suit; West passed both times. With more
// than three losers and no suit to push, the overcaller passes.
const RebidRow kOvercallerRebids[] = {
    {"overcaller with many losers passes after partner's pass", "KQJ954.54.32.Q54", 1,
     {"1C", "1S", "P", "P", "2C", "2S", "3C", "P", "P"}, {}, "P"},
};
INSTANTIATE_TEST_SUITE_P(Overcaller, OpenerRebids, ::testing::ValuesIn(kOvercallerRebids), RowName);

// The stopper count the decider hands to its rule sets: the two unbid suits
// when the side named two suits, all four when it named one.
TEST(UnbidStoppers, CountsTheSuitsTheSideHasNotNamed)
{
    ResetDoubleState();
    SetUpTurn("K4.A54.KJ54.Q432", 1, {"1C", "P", "1S", "P"});
    i32 toStop = 0, held = 0;
    CountUnbidStoppers(false, toStop, held);
    EXPECT_EQ(toStop, 2);
    EXPECT_EQ(held, 2);
    SetUpTurn("KJ874.A54.K43.32", 1, {"1S", "P", "2S", "P"});
    CountUnbidStoppers(false, toStop, held);
    EXPECT_EQ(toStop, 3);
    EXPECT_EQ(held, 3);
    CountUnbidStoppers(true, toStop, held);
    EXPECT_EQ(held, 0);
}

// When no rule of the rebid decides, the closing step passes for the seat:
// partner's single raise agreed the suit and the opener has a minimum.
TEST(ThirdCallDecider, MinimumHandPassesPartnersSingleRaise)
{
    ResetDoubleState();
    SetUpTurn("KJ874.A54.Q43.32", 1, {"1S", "P", "2S", "P"});
    SetSideAgreedSuit('s');
    ThirdCallDecider();
    EXPECT_EQ(LastCallText(), "P");
}

// ---- Small tests and suit pickers, on the seat to act after an auction.
struct PickerRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;  // from North, North acts after them
    WideChar (*Picker)();
    WideChar Expected;
};

void PrintTo(const PickerRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class SuitPickers : public ::testing::TestWithParam<PickerRow> {};

TEST_P(SuitPickers, PickTheSuitTheRulesName)
{
    const PickerRow& row = GetParam();
    SetUpTurn(row.Hand, 1, row.Calls);
    EXPECT_EQ(row.Picker(), row.Expected) << row.Name;
}

const std::vector<std::string> kOneHeartOneSpade = {"1H", "P", "1S", "P"};
const std::vector<std::string> kOneSpadeOneNotrump = {"1S", "P", "1N", "P"};

std::string PickerName(const ::testing::TestParamInfo<PickerRow>& info)
{
    std::string name;
    for (const char* p = info.param.Name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name + "_" + std::to_string(info.index);
}

const PickerRow kPickers[] = {
    {"ace-king-small below the first suit is skipped", "32.AQJ54.65.AK4", kOneHeartOneSpade, AKxSuitLetter, 'b'},
    {"ace-king-small in diamonds above a club opening", "32.654.AQJ5.AK4", {"1C", "P", "1S", "P"}, AKxSuitLetter, 'd'},
    {"ace-king-small in clubs is below a diamond opening", "32.654.AK4.AQJ5", {"1D", "P", "1S", "P"}, AKxSuitLetter,
     'b'},
    {"lowest jack-up four-card suit prefers clubs", "AKJ54.2.J432.Q54", kOneSpadeOneNotrump, LowestJackUpFourCardSuit,
     'c'},
    {"five-card suits are no four-card suit", "AKJ5.2.J5432.Q54", kOneSpadeOneNotrump, LowestJackUpFourCardSuit, 'b'},
    {"the suit after a club opening is diamonds", "AK5.32.AJ432.Q54", {"1C", "P", "1S", "P"}, NextSuitAfterFirstBid,
     'd'},
    // With no three-card suit for the picker the rebid looks down the line.
    {"third suit: diamonds before clubs", "AKJ5432.AQ.43.32", kOneSpadeOneNotrump, ThirdSuitForRebid, 'd'},
    {"third suit: the three-card hearts", "AKJ54.AQ5.43.432", kOneSpadeOneNotrump, ThirdSuitForRebid, 'h'},
};
INSTANTIATE_TEST_SUITE_P(RebidPickers, SuitPickers, ::testing::ValuesIn(kPickers), PickerName);

struct HoldingRow {
    const char* Name;
    const char* Hand;
    bool QueenDoubleton;   // HasHonourQueenDoubleton
    bool WeakSideSuit;     // HasSideSuitWithoutTwoHonours
};

class HoldingTests : public ::testing::TestWithParam<HoldingRow> {};

TEST_P(HoldingTests, ReadTheHoldingsAsTheRulesSay)
{
    const HoldingRow& row = GetParam();
    SetUpTurn(row.Hand, 1, kOneSpadeOneNotrump);
    EXPECT_EQ(HasHonourQueenDoubleton(), row.QueenDoubleton) << row.Name;
    EXPECT_EQ(HasSideSuitWithoutTwoHonours(), row.WeakSideSuit) << row.Name;
}

std::string HoldingName(const ::testing::TestParamInfo<HoldingRow>& info)
{
    std::string name;
    for (const char* p = info.param.Name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

const HoldingRow kHoldings[] = {
    {"ace queen doubleton", "KJ8754.AQ.KQ4.AK", true, false},
    {"singleton queen and king queen third", "KJ8754.Q.KQ4.AK3", false, false},
    {"ace jack third is a weak side suit", "KJ875.AJ4.KQ4.A3", false, true},
    {"queen jack fourth is a weak side suit", "KJ875.A.QJ43.AK3", false, true},
};
INSTANTIATE_TEST_SUITE_P(RebidHoldings, HoldingTests, ::testing::ValuesIn(kHoldings), HoldingName);

TEST(ThirdCallSmallRoutines, OtherMinorFollowsTheSideFirstBid)
{
    SetUpTurn("AKJ54.AQ5.43.432", 1, kOneSpadeOneNotrump);
    EXPECT_EQ(OtherMinorSuitNum(), kDiamonds);
    SetUpTurn("AK5.AQ5.43.J5432", 1, {"1D", "P", "1S", "P"});
    EXPECT_EQ(OtherMinorSuitNum(), kClubs);
}

// Both sides in majors, three cards in each minor: a minor only when the
// contract stands doubled.
TEST(ThirdCallSmallRoutines, RebidStrainAfterMajorsNeedsFourOrADouble)
{
    SetUpTurn("AKJ54.2.Q43.K54", 1, {"1S", "2H", "P", "P"});
    EXPECT_EQ(PickRebidStrain(), 'b');
    SetUpTurn("AKJ54.2.Q43.K54", 1, {"1S", "2H", "X", "P"});
    EXPECT_EQ(PickRebidStrain(), 'c');
}

} // namespace
