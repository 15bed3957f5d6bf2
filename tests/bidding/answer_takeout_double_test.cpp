// The answer to partner's double: its opening rules and the passed-hand
// block. Each row deals the hand, scripts the auction up to the seat to act
// (partner's double among the calls) and runs the answer, which must make
// exactly one call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/competitive/entries.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/state.h"
#include "tests/support/answer_double_rows.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

const auto RowName = AnswerRowName;

class AnswerToDouble : public ::testing::TestWithParam<AnswerRow> {};

TEST_P(AnswerToDouble, CallsAsTheRulesSay)
{
    const AnswerRow& row = GetParam();
    PrefsRestore keep;
    EXPECT_EQ(AnswerOf(row), row.Expected) << row.Name << ": " << row.Hand;
}

const std::vector<ConvSetting> kNone = {};

// The opening rules.
const AnswerRow kOpeningRows[] = {
    {"Lebensohl relay over their weak two, 5 points", "432.43.KJ432.Q32", 2, {"2H", "X", "P"}, {{"LebensohlF", 1}}, "2N"},
    {"no relay with four spades over their hearts: the weak answer bids the spades", "5432.43.KJ43.Q32", 2, {"2H", "X", "P"}, {{"LebensohlF", 1}}, "2S"},
    {"no relay without the convention: the weak answer bids the cheapest unshown suit", "432.43.KJ432.Q32", 2, {"2H", "X", "P"}, {{"LebensohlF", 0}}, "3C"},
};

INSTANTIATE_TEST_SUITE_P(OpeningRules, AnswerToDouble, ::testing::ValuesIn(kOpeningRows), RowName);

// The passed-hand block: both sides have bid, the seat or partner passed.
const AnswerRow kPassedHandRows[] = {
    // Their two minors.
    {"four good hearts over their two minors: the new suit at the cheapest level", "432.KJ54.Q32.K32", 1, {"P", "P", "P", "1C", "X", "1D"}, kNone, "1H"},
    {"six points and four hearts over their second suit: the new suit at the cheapest level (points, not strength, decide the pass)", "432.KJ54.Q32.432", 1, {"P", "P", "P", "1C", "X", "1D"}, kNone, "1H"},
    {"no four-card major: pass", "432.K54.QJ32.K32", 1, {"P", "P", "P", "1C", "X", "1D"}, kNone, "P"},
    {"four good spades and 12: the new suit one level above the contract, as a jump", "KJ54.A32.Q32.K32", 1, {"P", "P", "P", "1C", "X", "1D"}, kNone, "2S"},
    {"five good spades and 14 without shortness: the new suit jumps to the three level, not to game", "KJ543.A3.Q32.K32", 1, {"P", "P", "P", "1C", "X", "1D"}, kNone, "3S"},
    // Their two majors: the longer minor.
    {"equal minors over their majors: clubs", "432.32.KJ54.Q432", 1, {"P", "P", "P", "1H", "X", "1S"}, kNone, "2C"},
    {"longer diamonds over their majors", "432.32.KJ5.Q4322", 1, {"P", "P", "P", "1H", "X", "1S"}, kNone, "2D"},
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
