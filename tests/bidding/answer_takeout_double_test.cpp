// The answer to partner's double: its opening rules and the passed-hand
// block. Each row deals the hand, scripts the auction up to the seat to act
// (partner's double among the calls) and runs the answer, which must make
// exactly one call.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/competitive/entries.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct AnswerRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    i32 Dealer;
    std::vector<std::string> Calls;  // made in turn from the dealer
    std::vector<ConvSetting> Convs;
    bool VulNS;
    const char* Expected;
};

void PrintTo(const AnswerRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<AnswerRow>;

std::string Answer(const AnswerRow& row)
{
    SetConvs(row.Convs);
    SetUpTurn(row.Hand, row.Dealer, row.Calls, row.VulNS, false);
    const std::string before = LastCallText();
    const i32 count = RecordedCallCount();
    AnswerPartnerTkOutDbl();
    EXPECT_EQ(RecordedCallCount(), count + 1) << row.Name << ": exactly one call";
    return LastCallText();
}

class AnswerToDouble : public ::testing::TestWithParam<AnswerRow> {};

TEST_P(AnswerToDouble, CallsAsTheRulesSay)
{
    const AnswerRow& row = GetParam();
    PrefsRestore keep;
    EXPECT_EQ(Answer(row), row.Expected) << row.Name << ": " << row.Hand;
}

const std::vector<ConvSetting> kNone = {};

// The opening rules.
const AnswerRow kOpeningRows[] = {
    {"Lebensohl relay over their weak two, 5 points", "432.43.KJ432.Q32", 2, {"2H", "X", "P"}, {{"LebensohlF", 1}}, false, "2N"},
    {"no relay with four spades over their hearts: the weak answer bids the spades", "5432.43.KJ43.Q32", 2, {"2H", "X", "P"}, {{"LebensohlF", 1}}, false, "2S"},
    {"no relay without the convention: the weak answer bids the cheapest unshown suit", "432.43.KJ432.Q32", 2, {"2H", "X", "P"}, {{"LebensohlF", 0}}, false, "3C"},
};

INSTANTIATE_TEST_SUITE_P(OpeningRules, AnswerToDouble, ::testing::ValuesIn(kOpeningRows), RowName);

// The passed-hand block: both sides have bid, the seat or partner passed.
const AnswerRow kPassedHandRows[] = {
    // Their two minors.
    {"four good hearts over their two minors: the good unshown suit goes to the new-suit answers, still empty (pass)", "432.KJ54.Q32.K32", 1, {"P", "P", "P", "1C", "X", "1D"}, kNone, false, "P"},
    {"too weak for the block over their second suit: the weak answer bids the four hearts", "432.KJ54.Q32.432", 1, {"P", "P", "P", "1C", "X", "1D"}, kNone, false, "1H"},
    {"no four-card major: pass", "432.K54.QJ32.K32", 1, {"P", "P", "P", "1C", "X", "1D"}, kNone, false, "P"},
    {"four good spades with values: past the new-suit answers, still empty, the strong hand cue-bids", "KJ54.A32.Q32.K32", 1, {"P", "P", "P", "1C", "X", "1D"}, kNone, false, "2D"},
    {"five good spades and 14: past the new-suit answers, still empty, the strong hand cue-bids", "KJ543.A3.Q32.K32", 1, {"P", "P", "P", "1C", "X", "1D"}, kNone, false, "2D"},
    // Their two majors: the longer minor.
    {"equal minors over their majors: clubs", "432.32.KJ54.Q432", 1, {"P", "P", "P", "1H", "X", "1S"}, kNone, false, "2C"},
    {"longer diamonds over their majors", "432.32.KJ5.Q4322", 1, {"P", "P", "P", "1H", "X", "1S"}, kNone, false, "2D"},
};

INSTANTIATE_TEST_SUITE_P(PassedHands, AnswerToDouble, ::testing::ValuesIn(kPassedHandRows), RowName);

} // namespace

namespace {

// Every pass of the answer records the seat as the one whose pass answered
// the double, whatever the rule that passed.
TEST(AnswerToDoubleHelpers, PassRecordsTheSeatAsModernResponder)
{
    PrefsRestore keep;
    const i32 seat = SetUpTurn("432.J654.432.432", 1, {"P", "P", "P", "1C", "X", "1D"});
    ASSERT_EQ(ModernTkOutResponder, ' ');
    AnswerPartnerTkOutDbl();
    EXPECT_EQ(LastCallText(), "P");
    EXPECT_EQ(ModernTkOutResponder, SeatToLetter(seat));
}

// The higher four-card suit: none without a strictly longest suit; else the
// first suit above the longest, the side's bid and the contract, headed by
// the ten or better and not their opening suit.
TEST(AnswerToDoubleHelpers, HigherFourCardSuit)
{
    PrefsRestore keep;
    SetUpTurn("KJ54.A32.Q432.32", 1, {"1D", "P"});
    EXPECT_EQ(HigherFourCardSuit(), 'b');  // spades and clubs share the greatest length
    SetUpTurn("KJ54.A2.Q5432.32", 1, {"1D", "P"});
    EXPECT_EQ(HigherFourCardSuit(), 's');
    SetUpTurn("9854.A2.Q5432.32", 1, {"1D", "P"});
    EXPECT_EQ(HigherFourCardSuit(), 'b');  // the spades are headed by the nine
}

} // namespace

namespace {

// The dispatcher hands the advancer's turn over to the answer.
TEST(AnswerToDoubleDispatch, LebensohlRelayThroughTheDispatcher)
{
    PrefsRestore keep;
    SetConvs({{"LebensohlF", 1}});
    EXPECT_EQ(CallAfter("432.43.KJ432.Q32", 2, {"2H", "X", "P"}), "2N");
}

} // namespace
