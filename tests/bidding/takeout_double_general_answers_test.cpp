// The take-out-double decider's general answers of the side's second and
// third turns: a strong hand's long or second suit, the long-suit bid and
// its jumps and passes, new suits, notrump, the raises under six points and
// the closing pass. "ModernTkOutResponseF" is off; South acts (seats 1 to 4
// are North, East, South, West).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/competitive/entries.h"
#include "core/bid_memory.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/row_names.h"
#include "tests/support/takeout_decider_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

const auto RowName = RowNameOf<TkOutDeciderRow>;

class GeneralAnswers : public ::testing::TestWithParam<TkOutDeciderRow> {};

TEST_P(GeneralAnswers, MakesOneCallAsTheRulesSay) { ExpectDeciderRow(GetParam()); }

const TkOutDeciderRow kRows[] = {
    {"long diamonds and a second club suit, 16 points: the second suit", "2.2.AQ32.AKJ432", 4, {"P", "1H", "1S"}, {}, "2C"},
    {"six weak hearts over partner's diamond and their spade: jump shift", "32.QJ5432.AQ2.2", 1, {"1D", "1S"}, {}, "3H"},
    {"five spades, short diamonds: one spade", "Q5432.32.KJ2.32", 1, {"1D", "1H"}, {}, "1S"},
    {"balanced 8 with two diamonds: 1NT", "K432.Q32.K432.32", 1, {"1D", "1H"}, {}, "1N"},
    {"four spades over partner's club, 6 points: one spade", "K432.32.432.K432", 1, {"1C", "1H"}, {}, "1S"},
    {"four diamonds and 3 points: jump raise", "432.432.Q32.J432", 1, {"1D", "1H"}, {}, "3D"},
    {"four diamonds and 3 points, both sides vulnerable: cheapest raise", "432.432.Q32.J432", 1, {"1D", "1H"}, {}, "2D",
     true, true},
    {"nothing fits: pass", "5432.32.Q432.432", 1, {"1H", "1S"}, {}, "P"},
};
INSTANTIATE_TEST_SUITE_P(Rows, GeneralAnswers, ::testing::ValuesIn(kRows), RowName);

} // namespace
