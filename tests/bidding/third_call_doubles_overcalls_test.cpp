// The third-call decider's rules around doubles, overcalls and strong
// rebids, from fixed hands and auctions: partner's redouble of their
// take-out double, the one-level rebid over partner's diamond response, and
// the reverse and jump shift in a new suit. North is always the seat to act.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/opener_rebid/third_call.h"
#include "bidding/opener_rebid/entries.h"
#include "core/auction_record.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct DoublesRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    i32 Dealer;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    bool Advanced;
    const char* Expected;
};

void PrintTo(const DoublesRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<DoublesRow>;

class DoublesAndOvercalls : public ::testing::TestWithParam<DoublesRow> {};

TEST_P(DoublesAndOvercalls, MakesOneCallAsTheRulesSay)
{
    const DoublesRow& row = GetParam();
    Prefs = TPrefsRec{};
    ConvCards = TPrefsRec{};
    Prefs.Advanced = row.Advanced;
    Prefs.Intm = !row.Advanced;
    Prefs.Basic = false;
    SetConvs(row.Convs);
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    PassChosenF = false;
    const i32 before = RecordedCallCount();
    ThirdCallDecider();
    ASSERT_EQ(RecordedCallCount(), before + 1) << row.Name << ": one call a turn";
    EXPECT_EQ(LastCallText(), row.Expected) << row.Name << ": " << row.Hand;
}

// North opens 1C, South answers 1D.
const std::vector<std::string> kOverOneDiamond = {"1C", "P", "1D", "P"};
// South and West pass, North opens 1C, South answers 1D: a passed partner.
const std::vector<std::string> kPassedOverOneDiamond = {"P", "P", "1C", "P", "1D", "P"};
// North opens 1H, East doubles, South redoubles, West runs to 2C.
const std::vector<std::string> kTheirRunOut = {"1H", "X", "XX", "2C"};

const DoublesRow kRows[] = {
    {"after partner's redouble, their suit held: penalty double", "2.AKJ32.KJ98.Q32", 1, kTheirRunOut, {}, false,
     "X"},
    {"after partner's redouble, a minimum with short clubs: pass", "K32.KJ932.2.Q432", 1, kTheirRunOut, {}, false,
     "P"},
    {"over 1D, both majors, a minimum: the hearts", "K432.Q432.AQ3.32", 1, kOverOneDiamond, {}, false, "1H"},
    {"over 1D, four spades only: the spades", "K432.Q32.AQ32.32", 1, kOverOneDiamond, {}, false, "1S"},
    {"over 1D, weak four-card spades at Advanced: 1NT", "T432.Q32.AK32.K2", 1, kOverOneDiamond, {}, true, "1N"},
    {"over a passed partner's 1D, a minimum with three diamonds: pass", "K432.Q432.A3.J32", 3,
     kPassedOverOneDiamond, {}, false, "P"},
    {"six clubs, five hearts and 17 over 1S: the reverse in hearts", "2.AKQ32.AKJ432.2", 1, {"1C", "P", "1S", "P"}, {}, false, "2H"},
    {"six hearts, five clubs, a void and 18 over 1S: jump shift in clubs", "32.AKJ432.AKQJ2.", 1, {"1H", "P", "1S", "P"}, {},
     false, "3C"},
};
INSTANTIATE_TEST_SUITE_P(Rows, DoublesAndOvercalls, ::testing::ValuesIn(kRows), RowName);

} // namespace
