// The fourth call after partner's pass, from fixed hands after fixed
// auctions in which partner's last call is a pass (hands are written
// spades.hearts.clubs.diamonds; North deals and acts).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/responder_rebid/entries.h"
#include "core/auction_record.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct PassedRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    const char* Expected;  // the call made, "P" the pass chosen, "" nothing decided
    WideChar Agreed = 0;   // the side's agreed strain after it, 0 unchecked
};

void PrintTo(const PassedRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class PartnerPassed : public ::testing::TestWithParam<PassedRow> {};

TEST_P(PartnerPassed, DecidesByTheRuleNamed)
{
    const PassedRow& row = GetParam();
    SetUpTurn(row.Hand, 1, row.Calls);
    const i32 before = RecordedCallCount();
    bool done = true;
    PartnerPassedDecider(done);
    const std::string made = RecordedCallCount() == before ? "" : LastCallText();
    EXPECT_EQ(done ? std::string("P") : made, row.Expected);
    if (done) {
        EXPECT_EQ(made, "");  // the pass is left to the caller
    }
    if (row.Agreed != 0) {
        EXPECT_EQ(SideAgreedSuit(), row.Agreed);
    }
}

// Each auction ends with South's pass and West's, North to call: 1H, their
// takeout double, 1S, then their clubs; their game in clubs after the same
// start; 1C over which they bid diamonds and South hearts.
const std::vector<std::string> kOverTheirDouble = {"1H", "X", "1S", "2C", "2H", "3C", "P", "P"};
const std::vector<std::string> kTheirGameAfterDouble = {"1H", "X", "1S", "3C", "P", "5C", "P", "P"};
const std::vector<std::string> kPartnersMajor = {"1C", "1D", "1H", "2D", "3C", "3D", "P", "P"};

const PassedRow kRows[] = {
    // Their takeout double: a seven-card suit with a singleton bids again,
    // six cards pass.
    {"SevenCardSuitWithASingletonBidsAgain", "A.KQJ6432.K32.A2", kOverTheirDouble, "3H"},
    {"SixCardSuitPassesTheirDouble", "A2.KQJ643.K32.A2", kOverTheirDouble, "P"},
    // Their game after their double: four clubs headed by the king double it.
    {"FourOfTheirSuitDoubleTheirGame", "A2.AK432.KJ32.32", kTheirGameAfterDouble, "X"},
    {"ThreeOfTheirSuitPass", "A2.AK432.K32.432", kTheirGameAfterDouble, "P"},
    // No double: partner's major raised with three cards and 16 points.
    {"ThreeCardsRaisePartnersMajor", "A2.KQ3.AKJ432.32", kPartnersMajor, "3H", 'h'},
    // Nothing else applies: the decider ends in the pass.
    {"TwoCardsEndInThePass", "A2.K3.AKJ432.432", kPartnersMajor, "P"},
};

INSTANTIATE_TEST_SUITE_P(Rows, PartnerPassed, ::testing::ValuesIn(kRows), RowNameOf<PassedRow>);

} // namespace
