// The answer to partner's double after a pass on the right: a long holding
// in their suit, their preempts, two equal long suits; and the answers of
// the overcaller's partner. Each row runs the answer itself.
#include <gtest/gtest.h>

#include "core/state.h"
#include "tests/support/answer_double_rows.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

class RhoPassedAnswer : public ::testing::TestWithParam<AnswerRow> {};

TEST_P(RhoPassedAnswer, CallsAsTheRulesSay)
{
    const AnswerRow& row = GetParam();
    PrefsRestore keep;
    EXPECT_EQ(AnswerOf(row), row.Expected) << row.Name << ": " << row.Hand;
}

const auto RowName = RowNameOf<AnswerRow>;
const std::vector<ConvSetting> kNone = {};

// West opens, partner doubles, East passes: South answers.
const AnswerRow kRhoPassed[] = {
    {"five good hearts in their suit and a void: pass", "32.KQT98.65432.", 4, {"1H", "X", "P"}, kNone, "P"},
    {"two five-card majors: the higher", "KJ432.QJ432.2.32", 4, {"1D", "X", "P"}, kNone, "1S"},
    {"two long suits, the higher theirs and stopped: a notrump jump, never their suit", "KQ432.2.KQ432.32", 4,
     {"1S", "X", "P"}, kNone, "2N"},
};

INSTANTIATE_TEST_SUITE_P(RhoPassed, RhoPassedAnswer, ::testing::ValuesIn(kRhoPassed), RowName);

const AnswerRow kAfterPreempt[] = {
    {"weak six spades after partner's four hearts over their four diamonds: pass", "KJ5432.32.Q32.32", 4,
     {"4D", "4H", "P"}, kNone, "P"},
    {"the same with ten points and three spades: no pass", "KQ5432.32.A32.32", 4, {"4D", "4H", "P"}, kNone, "4S"},
};

INSTANTIATE_TEST_SUITE_P(AfterPreempt, RhoPassedAnswer, ::testing::ValuesIn(kAfterPreempt), RowName);

// West opens, partner overcalls, East passes.
const AnswerRow kOvercallersPartner[] = {
    {"four spades and 13 over their hearts: game", "AKJ2.32.Q32.KQ32", 4, {"1H", "2C", "P"}, kNone, "4S", false, false,
     AnswerSeats::PartnerIntervened},
    {"clubs stopped, no major: one notrump", "K32.32.KQ32.J432", 4, {"1C", "1H", "P"}, kNone, "1N", false, false,
     AnswerSeats::PartnerIntervened},
};

INSTANTIATE_TEST_SUITE_P(OvercallersPartner, RhoPassedAnswer, ::testing::ValuesIn(kOvercallersPartner), RowName);

} // namespace
