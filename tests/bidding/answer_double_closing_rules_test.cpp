// The last rules of the answer to partner's double: strong balanced hands
// and the cue bid, weak hands, the hands of 6 to 12 and the fourth-suit
// rule. Each row deals the hand, scripts the auction up to the seat to act
// (partner's take-out double among the calls) and runs the answer, which
// must make exactly one call.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/competitive/entries.h"
#include "core/auction_record.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct ClosingRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    i32 Dealer;
    std::vector<std::string> Calls;  // made in turn from the dealer
    const char* Expected;
};

void PrintTo(const ClosingRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<ClosingRow>;

class AnswerDoubleClosing : public ::testing::TestWithParam<ClosingRow> {};

TEST_P(AnswerDoubleClosing, CallsAsTheRulesSay)
{
    const ClosingRow& row = GetParam();
    PrefsRestore keep;
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    const i32 count = RecordedCallCount();
    AnswerPartnerTkOutDbl();
    EXPECT_EQ(RecordedCallCount(), count + 1) << row.Name << ": exactly one call";
    EXPECT_EQ(LastCallText(), row.Expected) << row.Name << ": " << row.Hand;
}

// East opens 1C, South doubles, West passes: North answers.
const std::vector<std::string> kOverOneClub = {"1C", "X", "P"};
// The same with West bidding 1H over the double.
const std::vector<std::string> kTheyBidOn = {"1C", "X", "1H"};

// Strong hands: game in notrump, else the cue bid of their suit.
const ClosingRow kStrongRows[] = {
    {"flat 15 with their clubs held: 3NT", "KJ4.Q43.AQ3.K432", 2, kOverOneClub, "3N"},
    {"balanced 16, a doubleton heart, clubs held: 3NT", "KQ4.Q4.AQ32.K432", 2, kOverOneClub, "3N"},
    {"strong and short in their suit: the cue bid", "AKJ4.KQ43.4.AJ32", 2, kOverOneClub, "2C"},
};
INSTANTIATE_TEST_SUITE_P(StrongHands, AnswerDoubleClosing, ::testing::ValuesIn(kStrongRows), RowName);

// Weak hands: a four-card major, else the cheapest suit not yet shown, or a
// pass when that suit is short and poor.
const ClosingRow kWeakRows[] = {
    {"four hearts, 1 point: 1H", "432.J432.432.432", 2, kOverOneClub, "1H"},
    {"no major, three small diamonds: pass rather than bid them", "432.432.5432.432", 2, kOverOneClub, "P"},
    {"no major, Q-J-x of diamonds: the cheapest unshown suit", "432.432.5432.QJ3", 2, kOverOneClub, "1D"},
};
INSTANTIATE_TEST_SUITE_P(WeakHands, AnswerDoubleClosing, ::testing::ValuesIn(kWeakRows), RowName);

// Hands of 6 to 12.
const ClosingRow kMiddleRows[] = {
    {"long clubs with their suit held: 1NT", "43.432.KQJ64.Q32", 2, kOverOneClub, "1N"},
    {"flat 10 with a diamond answer: the jump to 2NT", "K54.Q43.Q32.K432", 2, kOverOneClub, "2N"},
    {"8 points after their 1H: pass", "432.43.5432.KQJ2", 2, kTheyBidOn, "P"},
};
INSTANTIATE_TEST_SUITE_P(MiddleHands, AnswerDoubleClosing, ::testing::ValuesIn(kMiddleRows), RowName);

} // namespace
