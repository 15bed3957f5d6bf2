// The third-call decider's later sections from fixed hands and auctions:
// the side's take-out double (partner's answer, the negative doubler's
// rebid, the answer after a redouble of a three-level opening), the
// two-level openings and limit raises, two equal long suits, and the
// rebids around the opponents' take-out double. North is the seat to act.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/opp_doubled_our_last_call.h"
#include "bidding/opener_rebid/third_call.h"
#include "bidding/opener_rebid/entries.h"
#include "core/auction_record.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "bidding/common/response_marks.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// State the scripted auction cannot make on its own.
enum class Extra {
    None,
    NegativeDouble,     // the seat's double was a negative double
    ContinuationCheck,  // the side's continuation check is set
    AgreeSpades,        // the side has agreed spades
    AgreeHearts,        // the side has agreed hearts
    AgreeClubs,         // the side has agreed clubs
};

struct TakeoutRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    i32 Dealer;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    Extra Setup;
    bool VulEW;
    const char* Expected;
};

void PrintTo(const TakeoutRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<TakeoutRow>;

void RunRow(const TakeoutRow& row)
{
    Prefs = TPrefsRec{};
    ConvCards = TPrefsRec{};
    Prefs.Advanced = true;
    Prefs.Intm = false;
    Prefs.Basic = false;
    ResetDoubleState();
    SetConvs(row.Convs);
    SetUpTurn(row.Hand, row.Dealer, row.Calls, false, row.VulEW);
    if (row.Setup == Extra::NegativeDouble) {
        NegDoubler = BidLetter;
        SideDblF = true;
        RecordSideTakeoutDbl();
        SideDblF = false;
    }
    if (row.Setup == Extra::ContinuationCheck) ContSuitCheckF = true;
    if (row.Setup == Extra::AgreeSpades) SetSideAgreedSuit('s');
    if (row.Setup == Extra::AgreeHearts) SetSideAgreedSuit('h');
    if (row.Setup == Extra::AgreeClubs) SetSideAgreedSuit('c');
    PassChosenF = false;
    const i32 before = RecordedCallCount();
    ThirdCallDecider();
    ContSuitCheckF = false;
    ASSERT_EQ(RecordedCallCount(), before + 1) << row.Name << ": one call a turn";
    EXPECT_EQ(LastCallText(), row.Expected) << row.Name << ": " << row.Hand;
}

// ---- The side doubled for take-out; North is not the recorded doubler.
class PartnersTakeoutDoubleSection : public ::testing::TestWithParam<TakeoutRow> {};
TEST_P(PartnersTakeoutDoubleSection, MakesOneCallAsTheRulesSay) { RunRow(GetParam()); }

// West pre-empts 3H, North doubles, East redoubles, South cue-bids 4H.
const std::vector<std::string> kCueOverPreempt = {"3H", "X", "XX", "4H", "P"};
// The same, South answering 4C.
const std::vector<std::string> kClubsOverPreempt = {"3H", "X", "XX", "4C", "P"};
// South opens 1D, West overcalls 1S, North doubles, East raises to 2S.
const std::vector<std::string> kNegativeOverSpades = {"1D", "1S", "X", "2S", "P", "P"};
// South opens 1C, West overcalls 1H, North doubles, East raises to 2H.
const std::vector<std::string> kNegativeOverHearts = {"1C", "1H", "X", "2H", "P", "P"};
// South opens 1H, West overcalls 1S, North doubles, East raises to 2S.
const std::vector<std::string> kNegativeOverMajor = {"1H", "1S", "X", "2S", "P", "P"};

const TakeoutRow kTakeoutRows[] = {
    {"partner cue-bids their pre-empt: a seven-card suit", "2.32.AKQJ987.K32", 4, kCueOverPreempt, {}, Extra::None,
     false, "5C"},
    {"partner cue-bids their pre-empt: equal minors give clubs", "K32.2.AJ32.KQ32", 4, kCueOverPreempt, {},
     Extra::None, false, "5C"},
    {"partner cue-bids their pre-empt: the longer minor", "K32.2.AJ3.KQ432", 4, kCueOverPreempt, {}, Extra::None,
     false, "5D"},
    {"partner answers in clubs over the redouble: raise with values", "AK32.2.KQ32.AQ32", 4, kClubsOverPreempt, {},
     Extra::None, false, "5C"},
    {"partner answers in clubs over the redouble: a minimum passes", "Q32.32.K32.Q5432", 4, kClubsOverPreempt, {},
     Extra::None, false, "P"},
    {"continuation check: support for partner's clubs and two quick tricks", "A32.32.KJ32.A432", 4,
     kClubsOverPreempt, {}, Extra::ContinuationCheck, false, "5C"},
    {"the same hand without the continuation check: a minimum passes", "A32.32.KJ32.A432", 4, kClubsOverPreempt, {},
     Extra::None, false, "P"},
    {"partner cue-bids their minor pre-empt, no longest suit: the hearts", "AK32.KQ32.2.A432", 4,
     {"3C", "X", "XX", "4C", "P"}, {}, Extra::None, false, "4H"},
    {"negative doubler with six hearts bids them", "32.KQJ932.A32.Q2", 3, kNegativeOverSpades, {},
     Extra::NegativeDouble, false, "3H"},
    {"negative doubler with four of partner's diamonds returns to them", "32.KQ32.A32.QJ32", 3,
     kNegativeOverSpades, {}, Extra::NegativeDouble, false, "3D"},
    {"negative doubler with both minors over a major auction: clubs", "2.32.AQ432.KJ432", 3, kNegativeOverMajor, {},
     Extra::NegativeDouble, false, "3C"},
    {"negative doubler with an unbid four-card spade suit bids it", "KJ32.2.Q32.K5432", 3, kNegativeOverHearts, {},
     Extra::NegativeDouble, false, "2S"},
};
INSTANTIATE_TEST_SUITE_P(Rows, PartnersTakeoutDoubleSection, ::testing::ValuesIn(kTakeoutRows), RowName);

// ---- Two-level openings, three notrump on an agreed minor, limit raises.
class TwoLevelOpeningsAndLimitRaisesSection : public ::testing::TestWithParam<TakeoutRow> {};
TEST_P(TwoLevelOpeningsAndLimitRaisesSection, MakesOneCallAsTheRulesSay) { RunRow(GetParam()); }

const TakeoutRow kTwoLevelRows[] = {
    {"weak two, non-vulnerable against vulnerable: the sacrifice", "KQ32.2.AK32.K432", 3,
     {"2S", "3H", "3S", "4H", "P", "P"}, {}, Extra::AgreeSpades, true, "4S"},
    {"partner's cue raise of spades, a minimum: three spades", "QJ932.32.KQ2.Q32", 1, {"1S", "2H", "3H", "P"}, {},
     Extra::AgreeSpades, false, "3S"},
    {"partner's cue raise of spades with values: game", "KQJ32.3.KQ32.KJ2", 1, {"1S", "2H", "3H", "P"}, {},
     Extra::AgreeSpades, false, "4S"},
    {"the overcaller passes partner's raise of its minor", "32.32.AKJ32.Q432", 4, {"1H", "2C", "2H", "3C", "P"}, {},
     Extra::AgreeClubs, false, "P"},
};
INSTANTIATE_TEST_SUITE_P(Rows, TwoLevelOpeningsAndLimitRaisesSection, ::testing::ValuesIn(kTwoLevelRows), RowName);

// ---- Two long suits of equal length.
class TwoEqualLongSuitsSection : public ::testing::TestWithParam<TakeoutRow> {};
TEST_P(TwoEqualLongSuitsSection, MakesOneCallAsTheRulesSay) { RunRow(GetParam()); }

const TakeoutRow kEqualSuitRows[] = {
    {"five-five majors over partner's 1NT: the hearts", "AKJ32.AQ432.2.32", 1, {"1S", "P", "1N", "P"}, {},
     Extra::None, false, "2H"},
    {"five-five majors, their double of partner's raise: compete in spades", "AJ932.Q9432.2.K2", 1,
     {"1S", "P", "2S", "X"}, {}, Extra::None, false, "3S"},
};
INSTANTIATE_TEST_SUITE_P(Rows, TwoEqualLongSuitsSection, ::testing::ValuesIn(kEqualSuitRows), RowName);

// ---- The opponents' take-out double.
class AfterTheirTakeoutDoubleSection : public ::testing::TestWithParam<TakeoutRow> {};
TEST_P(AfterTheirTakeoutDoubleSection, MakesOneCallAsTheRulesSay) { RunRow(GetParam()); }

const TakeoutRow kTheirDoubleRows[] = {
    {"raise doubled for take-out, six trumps: compete", "32.AKJ932.K32.32", 1, {"1H", "P", "2H", "X"}, {},
     Extra::AgreeHearts, false, "3H"},
    {"raise doubled for take-out, five trumps and a minimum: pass", "432.AKJ93.K32.32", 1, {"1H", "P", "2H", "X"}, {},
     Extra::AgreeHearts, false, "P"},
};
INSTANTIATE_TEST_SUITE_P(Rows, AfterTheirTakeoutDoubleSection, ::testing::ValuesIn(kTheirDoubleRows), RowName);

// ---- Whether their last call doubled the side's last call.
struct DoubledRow {
    const char* Name;
    std::vector<std::string> Calls;
    bool Expected;
};

TEST(OppDoubledOurLastCall, TellsATakeoutDoubleOfTheSidesCallFromOtherCalls)
{
    const DoubledRow rows[] = {
        {"their double of partner's raise", {"1H", "P", "2H", "X"}, true},
        {"their overcall", {"1H", "1S", "2H", "P"}, false},
        {"their pass", {"1H", "P", "2H", "P"}, false},
    };
    for (const DoubledRow& row : rows) {
        ResetDoubleState();
        SetUpTurn("AK32.KQ32.32.432", 1, row.Calls);
        EXPECT_EQ(OppDoubledOurLastCall(), row.Expected) << row.Name;
    }
}

} // namespace
