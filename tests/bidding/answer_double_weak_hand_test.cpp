// The answer to partner's double by strength bands, mostly in the long
// suit: below 6, 6 to 9 (or any strength when partner overcalled), 10 to
// 12, and stronger hands handed to the strong-hand rules. The rows reach
// the group after a pass on the right, through the answer itself.
#include <gtest/gtest.h>

#include "core/state.h"
#include "tests/support/answer_double_rows.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

class WeakAnswer : public ::testing::TestWithParam<AnswerRow> {};

TEST_P(WeakAnswer, CallsAsTheRulesSay)
{
    const AnswerRow& row = GetParam();
    PrefsRestore keep;
    EXPECT_EQ(AnswerOf(row), row.Expected) << row.Name << ": " << row.Hand;
}

const auto RowName = RowNameOf<AnswerRow>;
const std::vector<ConvSetting> kNone = {};

// West opens, partner doubles, East passes: South answers.
const AnswerRow kBelowSix[] = {
    {"five hearts, very weak: the cheapest heart bid", "5432.Q5432.32.2", 4, {"1C", "X", "P"}, kNone, "1H"},
    {"seven hearts at the one level: game", "2.QJ98765.432.32", 4, {"1C", "X", "P"}, kNone, "4H"},
};

INSTANTIATE_TEST_SUITE_P(BelowSix, WeakAnswer, ::testing::ValuesIn(kBelowSix), RowName);

const AnswerRow kSixToNine[] = {
    {"six good hearts: game", "32.KQJ432.432.32", 4, {"1C", "X", "P"}, kNone, "4H"},
    {"five hearts: the cheapest heart bid", "32.KQJ43.5432.32", 4, {"1C", "X", "P"}, kNone, "1H"},
};

INSTANTIATE_TEST_SUITE_P(SixToNine, WeakAnswer, ::testing::ValuesIn(kSixToNine), RowName);

const AnswerRow kTenToTwelve[] = {
    {"five good hearts: a jump to two", "32.AQJ54.K32.432", 4, {"1C", "X", "P"}, kNone, "2H"},
};

INSTANTIATE_TEST_SUITE_P(TenToTwelve, WeakAnswer, ::testing::ValuesIn(kTenToTwelve), RowName);

const AnswerRow kStrong[] = {
    {"thirteen or more: the strong-hand rules bid game", "KQJ54.32.A32.K32", 4, {"1H", "X", "P"}, kNone, "4S"},
    {"the same when partner is the intervener: the six-to-nine band jumps instead", "KQJ54.32.A32.K32", 4,
     {"1H", "X", "P"}, kNone, "2S", false, false, AnswerSeats::PartnerIntervened},
};

INSTANTIATE_TEST_SUITE_P(StrongHandsFromTheWeakGroup, WeakAnswer, ::testing::ValuesIn(kStrong), RowName);

} // namespace
