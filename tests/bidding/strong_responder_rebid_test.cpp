// The responder's strong rebid, called directly on the turn its callers
// hand over (16 total points or more), so its own rows decide: the hand of
// the seat to act (spades.hearts.clubs.diamonds), the auction from North's
// deal, and the call it chose ("-" nothing) with "+done" when decided,
// "+jump" when the side's jump is marked and "+agreed x" for the agreed strain.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/hand_tests.h"
#include "bidding/responder_rebid/entries.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct StrongRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    const char* Expected;
};

void PrintTo(const StrongRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<StrongRow>;

std::string RunStrongHand(const StrongRow& row)
{
    ResetDoubleState();
    SetConvs({{"ACOLF", 0}, {"Forcing1NTF", 0}, {"RKCF", 0}});
    SetUpTurn(row.Hand, 1, row.Calls);
    MarkSuitsShownBySide();
    Auction.NewLevel = '1';
    bool done = false;
    WideChar strain = 'b';
    RespondNewBdStrongHand(done, strain);
    std::string out = strain == 'b' ? "-" : std::string(1, static_cast<char>(strain)) + static_cast<char>(Auction.NewLevel);
    if (done) out += "+done";
    if (SideJumpBid()) out += "+jump";
    if (SideAgreedSuit() != 'b') out += std::string("+agreed ") + static_cast<char>(SideAgreedSuit());
    return out;
}

class StrongResponderRebid : public ::testing::TestWithParam<StrongRow> {};

TEST_P(StrongResponderRebid, ChoosesWhatItsRowSays)
{
    const StrongRow& row = GetParam();
    EXPECT_EQ(RunStrongHand(row), row.Expected) << row.Name;
}

const StrongRow kStrongRows[] = {
    {"two clubs in partner's new suit and no seven-card suit: nothing", "AKQ32.KQ32.32.A2",
     {"1D", "P", "1S", "P", "2C", "P"}, "-"},
    {"three clubs for partner's rebid club opening with 18: game", "AQ32.KQ32.K32.A2",
     {"1C", "P", "1H", "P", "2C", "P"}, "c4+done+jump+agreed c"},
    {"balanced 15 over partner's two-level new minor: 3NT", "KQ3.AJ32.Q32.K32", {"1D", "P", "1H", "P", "2C", "P"},
     "t3+done"},
    {"a seven-card heart suit with a spade singleton: a jump in it", "2.AKJT832.K32.32",
     {"1C", "P", "1H", "P", "1S", "P"}, "h3+done+jump"},
    {"four hearts for partner's one-level new major: game", "A32.KJ32.2.KQJ32", {"1C", "P", "1D", "P", "1H", "P"},
     "h4+done+agreed h"},
    {"three of partner's major opening with 16: a jump back to it", "AKQ32.K32.Q32.Q2",
     {"1H", "P", "1S", "P", "2C", "P"}, "h3+done+jump+agreed h"},
    {"four clubs for partner's new minor at the two level: a double jump raise", "A2.KJ32.AQ32.Q32",
     {"1D", "P", "1H", "P", "2C", "P"}, "c4+done+jump+agreed c"},
};
INSTANTIATE_TEST_SUITE_P(Rows, StrongResponderRebid, ::testing::ValuesIn(kStrongRows), RowName);

TEST(StrongResponderRebid, TheNotrumpJumpMarksTheJumpShift)
{
    RunStrongHand({"balanced 15", "KQ3.AJ32.Q32.K32", {"1D", "P", "1H", "P", "2C", "P"}, ""});
    EXPECT_TRUE(HasJumpShifted());
}

struct DoubletonRow {
    const char* Name;
    const char* Hand;
    i32 Suit;  // the suit chosen, 0 none
};

void PrintTo(const DoubletonRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class WeakDoubletonSuit : public ::testing::TestWithParam<DoubletonRow> {};

TEST_P(WeakDoubletonSuit, FindsTheFirstDoubletonHeadedByTheJackOrLower)
{
    const DoubletonRow& row = GetParam();
    SetUpTurn(row.Hand, 1, {});
    ChosenSuit = 0;
    EXPECT_EQ(FindWeakDoubletonSuit(), row.Suit != 0) << row.Name;
    EXPECT_EQ(ChosenSuit, row.Suit) << row.Name;
}

const DoubletonRow kDoubletonRows[] = {
    {"ten-small spades before jack-small hearts", "T2.J3.AKQ32.A432", 1},
    {"jack-small hearts", "AK2.J3.AKQ32.432", 2},
    {"queen-small is not weak", "AK2.Q3.AKQ32.432", 0},
    {"a singleton and a tripleton never count", "2.J32.AKQ32.A432", 0},
    {"small diamonds, the last suit scanned", "AK2.Q32.AKQ32.32", 4},
};
INSTANTIATE_TEST_SUITE_P(Rows, WeakDoubletonSuit, ::testing::ValuesIn(kDoubletonRows), RowNameOf<DoubletonRow>);

} // namespace
