// The first call over the opponents' splinter raise: East opens 1S, South
// passes and West splinters with 4D; North, who has not called, shows a
// good long suit of its own when the level and the vulnerability allow it,
// and otherwise leaves the auction to them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/dispatch/round_dispatch.h"
#include "core/auction_record.h"
#include "core/prefs.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    bool Vulnerable;   // North-South vulnerable, East-West not
    const char* Expected;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<Row>;

// Clears the splinter mark the row sets, so later tests start without it.
struct SplinterRestore {
    ~SplinterRestore() { SplinterBid = TSplinterRec{' ', ' '}; }
};

class OverTheirSplinter : public ::testing::TestWithParam<Row> {};

TEST_P(OverTheirSplinter, NorthCallsAsTheHandSays)
{
    PrefsRestore restore;
    SplinterRestore splinter;
    const Row& row = GetParam();
    SetUpTurn(row.Hand, kEast, {"1S", "P", "4D"}, row.Vulnerable, false);
    SplinterBid = TSplinterRec{'W', 'd'};
    const i32 before = RecordedCallCount();
    RoundDispatchNS();
    ASSERT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    EXPECT_EQ(LastCallText(), row.Expected) << row.Name;
}

const Row kRows[] = {
    {"six good hearts not vulnerable: four hearts", "2.KQJT93.Q32.J32", false, "4H"},
    {"the same suit vulnerable with 9 HCP: pass", "2.KQJT93.Q32.J32", true, "P"},
    {"six good hearts vulnerable with 10 HCP: four hearts", "32.AQJT93.K32.32", true, "4H"},
    {"six hearts of lesser quality: pass", "J2.KQJ932.Q32.32", false, "P"},
    {"six good clubs would need the five level: pass", "2.32.KQJT93.Q432", false, "P"},
    {"the long suit is theirs: pass", "KQJT93.2.Q32.J32", false, "P"},
};

INSTANTIATE_TEST_SUITE_P(Rows, OverTheirSplinter, ::testing::ValuesIn(kRows), RowName);

} // namespace
