// The raise and preference choosers on their own, the seat's hand loaded as
// a decider loads it after a scripted auction ("XN" a negative double). Each
// row names the chooser, the strain the caller hands in and the outcome:
// a call made ("X"), or the strain with the level written ("h1", "c5"; the
// strain alone when no level was written; "-" undecided), then " pass" for a
// pass request and " stop" for the stop flag.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/opener_rebid/raise_and_preference_choosers.h"
#include "core/auction_record.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

enum class Chooser { RaiseLast, RaiseOrRebid, WithoutAgreed, LevelByStrain, JumpShift };

struct ChooserRow {
    const char* Name;
    Chooser Run;
    const char* Hand;  // spades.hearts.clubs.diamonds of the seat to act
    i32 Dealer;
    std::vector<std::string> Calls;
    WideChar StrainIn;
    const char* Expected;
};

void PrintTo(const ChooserRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<ChooserRow>;

std::string RunChooser(const ChooserRow& row)
{
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    PassChosenF = false;
    LevelFixedF = false;
    CallFlags = {};
    Auction.NewLevel = '-';
    bool decided = false;
    bool stop = false;
    bool flag = false;
    WideChar strain = row.StrainIn;
    const i32 before = RecordedCallCount();
    switch (row.Run) {
    case Chooser::RaiseLast: RaisePartnerLastSuit(decided, strain); break;
    case Chooser::RaiseOrRebid: RaiseOrRebidFirstSuit(decided, strain); break;
    case Chooser::WithoutAgreed: RebidWithoutAgreedSuit(decided, stop, strain); break;
    case Chooser::LevelByStrain: RaiseWithLevelByStrain(decided, strain); break;
    case Chooser::JumpShift: MakeJumpShiftCall(decided, flag, strain); break;
    }
    EXPECT_LE(RecordedCallCount(), before + 1) << row.Name << ": at most one call";
    if (RecordedCallCount() > before) return LastCallText();
    std::string out = "-";
    if (decided) {
        out = std::string(1, static_cast<char>(strain));
        if (Auction.NewLevel != '-') out += static_cast<char>(Auction.NewLevel);
    }
    if (PassChosenF) out += " pass";
    if (stop) out += " stop";
    return out;
}

class RaiseAndPreferenceChoosers : public ::testing::TestWithParam<ChooserRow> {};

TEST_P(RaiseAndPreferenceChoosers, ChooseAsTheRulesSay)
{
    const ChooserRow& row = GetParam();
    SetConvs({});
    EXPECT_EQ(RunChooser(row), row.Expected) << row.Name << ": " << row.Hand;
}

// North (dealer 1) opened unless the row says otherwise.
const ChooserRow kRaiseLastRows[] = {
    {"partner's hearts: the cheapest level", Chooser::RaiseLast, "K32.Q432.AK32.32", 1, {"1C", "P", "1H", "P"}, 'b',
     "h1"},
    {"partner's jump shift to clubs, 9 points or more: two above the contract", Chooser::RaiseLast, "K32.AQJ32.K32.32", 1,
     {"1H", "P", "3CJ", "P"}, 'b', "c5"},
    {"partner's jump shift to spades: a major stays at the cheapest level", Chooser::RaiseLast, "K32.AQJ32.K32.32", 1,
     {"1H", "P", "2SJ", "P"}, 'b', "s1"},
};
INSTANTIATE_TEST_SUITE_P(RaisePartnerLastSuit, RaiseAndPreferenceChoosers, ::testing::ValuesIn(kRaiseLastRows), RowName);

const ChooserRow kRaiseOrRebidRows[] = {
    {"their overcall, equal lengths, a minor first, partner holds 1H: pass request", Chooser::RaiseOrRebid,
     "K2.Q432.AK32.432", 1, {"1C", "1D", "1H", "P"}, 'b', "- pass"},
    {"the same after their raise: partner's hearts raised", Chooser::RaiseOrRebid, "K2.Q432.AK32.432", 1,
     {"1C", "1D", "1H", "2D"}, 'b', "h1"},
    {"partner's redouble, their game, 21 points: the penalty double", Chooser::RaiseOrRebid, "AKQ32.AKJT.A2.32", 1,
     {"1S", "X", "XX", "4H"}, 'b', "X"},
    {"partner's redouble, their 2C, no double there: nothing chosen", Chooser::RaiseOrRebid, "AKQ32.AKJT.32.32", 1,
     {"1S", "X", "XX", "2C"}, 'b', "-"},
    {"a major first, at most one card more in partner's suit: the first suit again", Chooser::RaiseOrRebid,
     "K2.AK432.432.Q32", 1, {"1H", "1S", "2C", "P"}, 'b', "h1"},
    {"partner overcalled, weak, three of partner's clubs and two diamonds: back to the diamonds", Chooser::RaiseOrRebid,
     "J432.Q432.432.32", 2, {"1S", "2D", "P", "2H", "P", "3C", "P"}, 'b', "d1"},
    {"partner overcalled, weak, a single diamond: pass request", Chooser::RaiseOrRebid, "5432.J5432.432.3", 2,
     {"1S", "2D", "P", "2H", "P", "3C", "P"}, 'b', "- pass"},
    {"longer in partner's suit: the raise", Chooser::RaiseOrRebid, "K2.Q432.AK3.5432", 1, {"1C", "1S", "2H", "4S"},
     'b', "h1"},
    {"longer in partner's suit, their five spades: the raise becomes a pass request", Chooser::RaiseOrRebid,
     "K2.Q432.AK3.5432", 1, {"1C", "1S", "2H", "5S"}, 'b', "h1 pass"},
    {"partner's three clubs, a weak opener with equal minors: the first suit again", Chooser::RaiseOrRebid,
     "432.2.J432.Q5432", 1, {"1D", "P", "2C", "P", "2D", "P", "3C", "P"}, 'b', "d1"},
    {"partner's 1NT, a flat minimum: pass request", Chooser::RaiseOrRebid, "K32.Q32.J432.432", 1,
     {"1C", "P", "1N", "P"}, 'b', "- pass"},
    {"partner's 1NT, a flat 13: nothing chosen", Chooser::RaiseOrRebid, "K32.Q32.AQ32.K32", 1, {"1C", "P", "1N", "P"},
     'b', "-"},
};
INSTANTIATE_TEST_SUITE_P(RaiseOrRebidFirstSuit, RaiseAndPreferenceChoosers, ::testing::ValuesIn(kRaiseOrRebidRows),
                         RowName);

// North opened 1C, South answered 1H, North rebid; South's last call follows.
const ChooserRow kWithoutAgreedRows[] = {
    {"partner's 1NT and three of a new suit after their two bids, a minimum: stop", Chooser::WithoutAgreed,
     "K32.Q32.AQ32.432", 1, {"1C", "1D", "1N", "2D", "P", "P", "3H", "P"}, 'b', "- stop"},
    {"partner's new suit at three after their two bids, a very weak hand short in it: stop", Chooser::WithoutAgreed,
     "5432.5432.32.432", 1, {"1C", "1D", "1H", "2D", "P", "P", "3C", "P"}, 'b', "- stop"},
    {"their game over partner's diamonds, two hearts and 14 points: stop", Chooser::WithoutAgreed, "AQ32.32.KQ43.K32",
     1, {"1C", "P", "1H", "P", "1S", "P", "2D", "4S"}, 'b', "- stop"},
    {"void in partner's second suit, three of the last, six clubs: the clubs", Chooser::WithoutAgreed,
     "AQ32..KQJ432.K32", 1, {"1C", "P", "1H", "P", "1S", "P", "2D", "P"}, 'b', "c"},
    {"as long in partner's second suit as in the last: the second suit", Chooser::WithoutAgreed, "AQ32.K32.KQ32.32", 1,
     {"1C", "P", "1H", "P", "1S", "P", "2D", "P"}, 'b', "h"},
    {"a minor third bid, balanced: notrump", Chooser::WithoutAgreed, "AQ32.32.KQ43.K32", 1,
     {"1C", "P", "1H", "P", "2C", "P", "2D", "P"}, 'b', "t"},
    {"void in the second suit, their spades unstopped: stop", Chooser::WithoutAgreed, "98765..AKQ32.K32", 1,
     {"1C", "P", "1H", "P", "1S", "P", "2D", "2S"}, 'b', "- stop"},
    {"a major third bid, nothing else fits: the third strain", Chooser::WithoutAgreed, "AQ32.32.KQ43.K32", 1,
     {"1C", "P", "1H", "P", "1S", "P", "2D", "P"}, 'b', "s"},
};
INSTANTIATE_TEST_SUITE_P(RebidWithoutAgreedSuit, RaiseAndPreferenceChoosers, ::testing::ValuesIn(kWithoutAgreedRows),
                         RowName);

const ChooserRow kLevelByStrainRows[] = {
    {"their three-level bid over partner's clubs: the cheapest level", Chooser::LevelByStrain, "K32.AQJ32.K32.32", 1,
     {"1H", "P", "2C", "3S"}, 'b', "c1"},
    {"partner's clubs below the first suit: one level up", Chooser::LevelByStrain, "K32.AQJ32.K32.32", 1,
     {"1H", "P", "2C", "P"}, 'b', "c3"},
    {"partner's spades above the first suit: a jump", Chooser::LevelByStrain, "K432.A2.AQ32.K32", 1,
     {"1C", "P", "1S", "P"}, 'b', "s3"},
    {"partner's three spades: a major at the three level goes in cheaply", Chooser::LevelByStrain, "K432.A2.AQ32.K32", 1,
     {"1C", "P", "3S", "P"}, 'b', "s1"},
    {"partner's 3NT: notrump at the three level goes in cheaply", Chooser::LevelByStrain, "K432.A2.AQ32.K32", 1,
     {"1C", "P", "3N", "P"}, 'b', "t1"},
    {"partner's negative double: the caller's hearts stay", Chooser::LevelByStrain, "K2.AQ32.AQ432.32", 1,
     {"1C", "1S", "XN", "P"}, 'h', "h3"},
};
INSTANTIATE_TEST_SUITE_P(RaiseWithLevelByStrain, RaiseAndPreferenceChoosers, ::testing::ValuesIn(kLevelByStrainRows),
                         RowName);

const ChooserRow kJumpShiftRows[] = {
    {"spades over partner's hearts: one level above the cheapest", Chooser::JumpShift, "AKQ2.K2.AKJ32.32", 1,
     {"1C", "P", "1H", "P"}, 's', "s2"},
    {"diamonds over partner's hearts: a jump to three", Chooser::JumpShift, "A2.K2.AKJ32.AQ32", 1, {"1C", "P", "1H", "P"},
     'd', "d3"},
};
INSTANTIATE_TEST_SUITE_P(MakeJumpShiftCall, RaiseAndPreferenceChoosers, ::testing::ValuesIn(kJumpShiftRows), RowName);

// The jump shift marks the strain and the side's flags.
TEST(RaiseAndPreferenceChoosers, JumpShiftMarksTheSide)
{
    SetConvs({});
    SetUpTurn("AKQ2.K2.AKJ32.32", 1, {"1C", "P", "1H", "P"});
    bool decided = false;
    bool flag = false;
    WideChar strain = 's';
    MakeJumpShiftCall(decided, flag, strain);
    bool sideFlag = false;
    GetSideFlag(sideFlag);
    EXPECT_TRUE(decided);
    EXPECT_TRUE(flag);
    EXPECT_TRUE(sideFlag);
    EXPECT_TRUE(HasJumpShifted());
}

// Partner's redouble and their run: the double the chooser makes is the
// turn's one call, and the caller's bookkeeping finishes it.
TEST(RaiseAndPreferenceChoosers, PenaltyDoubleIsTheTurnsCall)
{
    SetConvs({});
    SetUpTurn("AKQ32.AKJT.A2.32", 1, {"1S", "X", "XX", "4H"});
    PassChosenF = false;
    CallFlags = {};
    bool decided = false;
    WideChar strain = 'b';
    const i32 before = RecordedCallCount();
    RaiseOrRebidFirstSuit(decided, strain);
    EXPECT_TRUE(decided);
    EXPECT_TRUE(FinishChooserCall(before));
    EXPECT_EQ(RecordedCallCount(), before + 1);
    EXPECT_EQ(LastCallText(), "X");
    EXPECT_FALSE(FinishChooserCall(RecordedCallCount()));
}

} // namespace

// The opener's strong rebid reaches the jump shift through the dispatcher.
namespace {

struct DispatchedRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    std::vector<std::string> Calls;
    const char* Expected;
};

void PrintTo(const DispatchedRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto DispatchedName = RowNameOf<DispatchedRow>;

class ChoosersThroughTheDispatcher : public ::testing::TestWithParam<DispatchedRow> {};

TEST_P(ChoosersThroughTheDispatcher, CallsAsTheRulesSay)
{
    const DispatchedRow& row = GetParam();
    SetConvs({});
    EXPECT_EQ(CallAfter(row.Hand, row.Dealer, row.Calls), row.Expected) << row.Name << ": " << row.Hand;
}

const DispatchedRow kDispatchedRows[] = {
    {"1C-1H, 20 points with four spades: the jump shift to 2S", "AK52..AKQ843.KJ6", 2, {"1C", "P", "1H", "P"}, "2S"},
    // The four-card new suit is chosen first, and with this strength it goes
    // in as a reverse.
    {"1C-1H, a strong two-suiter with diamonds: the reverse to 2D", "AJ.A.AQJ982.A432", 3,
     {"P", "P", "1C", "P", "1H", "P"}, "2D"},
    {"1C-1D, four hearts and solid clubs: the jump shift to 2H", "AQ.A753.AKQJT7.T", 4, {"1C", "P", "1D", "P"}, "2H"},
};
INSTANTIATE_TEST_SUITE_P(Rows, ChoosersThroughTheDispatcher, ::testing::ValuesIn(kDispatchedRows), DispatchedName);

} // namespace
