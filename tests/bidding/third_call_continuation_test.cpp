// The partnership's third call through the whole decider, from a fixed hand
// and auction: the row gives the hand of the seat to act (spades, hearts,
// clubs, diamonds), the dealer, the calls before it, the switches changed
// and the side's marks, and the call the decider makes ("-" when it makes
// none).
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/opener_rebid/not_two_over_one.h"
#include "bidding/opener_rebid/third_call.h"
#include "bidding/opener_rebid/entries.h"
#include "core/auction_record.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct TurnRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    const char* Expected;
    WideChar Agreed = 'b';  // the side's agreed strain before the turn
    bool JumpBid = false;   // the side's jump-bid mark before the turn
};

void PrintTo(const TurnRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<TurnRow>;

std::string RunThirdCall(const TurnRow& row)
{
    ResetDoubleState();
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    if (row.Agreed != 'b') SetSideAgreedSuit(row.Agreed);
    if (row.JumpBid) MarkSideJumpBid();
    PassChosenF = false;
    const i32 before = RecordedCallCount();
    ThirdCallDecider();
    if (RecordedCallCount() == before) return "-";
    EXPECT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    return LastCallText();
}

class ThirdCall : public ::testing::TestWithParam<TurnRow> {};

const std::vector<ConvSetting> kDefaults = {{"T12_14", 0}, {"T15_17", 1}, {"T16_18", 0}};

TEST_P(ThirdCall, MakesTheCallTheRulesChoose)
{
    const TurnRow& row = GetParam();
    SetConvs(kDefaults);
    SetConvs(row.Convs);
    EXPECT_EQ(RunThirdCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// ---- The rebid after partner's forcing 1NT over one of a major.
const std::vector<std::string> kOneSpadeOneNotrump = {"1S", "P", "1N", "P"};
const std::vector<ConvSetting> kForcing = {{"Forcing1NTF", 1}};

const TurnRow kForcingNotrump[] = {
    {"a balanced 18 rebids 2NT", "AKJ54.KJ4.AQ3.32", 1, kOneSpadeOneNotrump, kForcing, "2N"},
    {"four hearts with a minimum show the hearts", "AKJ54.KJ54.Q3.32", 1, kOneSpadeOneNotrump, kForcing, "2H"},
    {"no second suit: the default two clubs", "AKJ54.K54.Q43.32", 1, kOneSpadeOneNotrump, kForcing, "2C"},
    {"three hearts and three diamonds: diamonds", "AKJ54.K54.32.Q43", 1, kOneSpadeOneNotrump, kForcing, "2D"},
};
INSTANTIATE_TEST_SUITE_P(ForcingNotrump, ThirdCall, ::testing::ValuesIn(kForcingNotrump), RowName);

// ---- The rebid after partner's inverted raise of the opened minor.
const std::vector<std::string> kOneDiamondTwoDiamonds = {"1D", "P", "2D", "P"};
const std::vector<ConvSetting> kInverted = {{"VelInvMinorR", 1}, {"RKCF", 0}};

const TurnRow kInvertedMinor[] = {
    {"balanced 19 with neither major stopped: 3NT", "32.5432.AKQ.AKQJ", 1, kOneDiamondTwoDiamonds, kInverted, "3N",
     'd'},
    {"balanced 18 with both majors stopped: 3NT", "A32.K32.Q32.AKQ2", 1, kOneDiamondTwoDiamonds, kInverted, "3N", 'd'},
    {"a weak unbalanced hand rebids the minor cheaply", "3.5432.K32.AJ765", 1, kOneDiamondTwoDiamonds, kInverted, "3D",
     'd'},
    {"a balanced minimum shows its spade stopper", "A32.432.Q32.KJ32", 1, kOneDiamondTwoDiamonds, kInverted, "2S",
     'd'},
};
INSTANTIATE_TEST_SUITE_P(InvertedMinor, ThirdCall, ::testing::ValuesIn(kInvertedMinor), RowName);

// ---- The opener's rebid after partner's Jacoby 2NT.
const std::vector<std::string> kJacoby = {"1S", "P", "2NJ", "P"};
const std::vector<ConvSetting> kJacobyOn = {{"Jacoby2NT", 1}};

const TurnRow kJacobyRebids[] = {
    {"a singleton is shown at the three level", "AKJ54.K54.Q432.2", 1, kJacoby, kJacobyOn, "3D", 's'},
    {"a minimum without shortness goes to game", "AKJ54.K54.Q43.32", 1, kJacoby, kJacobyOn, "4S", 's'},
    {"sixteen without shortness bids three of the suit", "AKJ54.K54.AQ3.32", 1, kJacoby, kJacobyOn, "3S", 's'},
};
INSTANTIATE_TEST_SUITE_P(Jacoby, ThirdCall, ::testing::ValuesIn(kJacobyRebids), RowName);

// ---- Support doubles: West passed, North opened, South answered, West overcalled.
const std::vector<std::string> kInterference = {"P", "1C", "P", "1H", "1S"};

const TurnRow kSupportDoubles[] = {
    {"three-card support is shown by the double", "K4.Q54.AKJ54.432", 4, kInterference, {{"SupportDbF", 1}}, "X"},
    {"four-card support raises", "K4.Q543.AKJ54.43", 4, kInterference, {{"SupportDbF", 1}}, "2H"},
};
INSTANTIATE_TEST_SUITE_P(SupportDoubles, ThirdCall, ::testing::ValuesIn(kSupportDoubles), RowName);

// ---- The extras of the rebid after partner's limit raise of the major.
const std::vector<std::string> kLimitRaise = {"1H", "P", "3H", "P"};

const TurnRow kLimitRaiseExtras[] = {
    {"four aces and 23 points ask for aces", "A4.AKQJ54.A4.A32", 1, kLimitRaise, {{"LmtRF", 1}}, "4N", 'h', true},
    {"a minimum passes the limit raise", "K4.AQJ54.Q54.432", 1, kLimitRaise, {{"LmtRF", 1}}, "P", 'h', true},
};
INSTANTIATE_TEST_SUITE_P(LimitRaiseExtras, ThirdCall, ::testing::ValuesIn(kLimitRaiseExtras), RowName);

TEST(ThirdCall, TheSupportDoubleNeedsItsSwitch)
{
    SetConvs(kDefaults);
    SetConvs({{"SupportDbF", 0}});
    const TurnRow row{"switch off", "K4.Q54.AKJ54.432", 4, kInterference, {}, ""};
    EXPECT_NE(RunThirdCall(row), "X");
}

} // namespace
