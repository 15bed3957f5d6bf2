// The take-out-double decider's traditional answers ("ModernTkOutResponseF"
// off): the 2NT limit raise, an equal long suit or the redouble after their
// double of partner's opening, the opener's notrump rebid, the raises after
// a double, the pass of an agreed suit doubled and the general raise of
// partner's major. Seats 1 to 4 are North, East, South, West; South acts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/common/doubles.h"
#include "bidding/competitive/entries.h"
#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/row_names.h"
#include "tests/support/takeout_decider_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

const auto RowName = RowNameOf<TkOutDeciderRow>;

class TraditionalAnswers : public ::testing::TestWithParam<TkOutDeciderRow> {};

TEST_P(TraditionalAnswers, MakesOneCallAsTheRulesSay) { ExpectDeciderRow(GetParam()); }

const TkOutDeciderRow kRows[] = {
    {"four hearts and 10 points: 2NT limit raise", "9832.Q432.K32.KQ", 1, {"1H", "X"}, {}, "2N"},
    {"five-five in spades and clubs, 11 points: the higher suit", "AQ432.2.KQ432.2", 1, {"1H", "X"}, {}, "1S"},
    {"10 points, two hearts: redouble", "K432.32.KQ32.Q32", 1, {"1H", "X"}, {}, "XX"},
    {"opener, balanced 13 with both majors stopped: 1NT", "A32.K32.KJ32.Q32", 1, {"P", "P", "1C", "P", "1D", "X"}, {},
     "1N"},
    {"five hearts, 3 points, left-hand opponent passed: game raise", "32.K5432.5432.32", 4, {"P", "1H", "X"}, {}, "4H"},
    {"six diamonds in the agreed suit doubled at three: four", "32.32.432.K65432", 1, {"1D", "P", "2D", "P", "3D", "X"},
     {}, "4D", true, false, 'd'},
    {"seven diamonds in the agreed suit doubled at three: five", "32.32.32.8765432", 1, {"1D", "P", "2D", "P", "3D", "X"},
     {}, "5D", true, false, 'd'},
    {"four hearts and 6 points: the raise jumps to three", "432.K432.K432.32", 1, {"1H", "X"}, {}, "3H"},
    {"passed hands, partner's overcall doubled, 3 points: partner's suit", "5432.K432.432.32", 3,
     {"P", "P", "P", "1C", "P", "P", "2H", "X"}, {}, "3H", false, false, 0, 'N'},
    {"passed hands, partner's overcall doubled, 12 points: their suit", "5432.K432.AK2.Q2", 3,
     {"P", "P", "P", "1C", "P", "P", "2H", "X"}, {}, "3C", false, false, 0, 'N'},
};
INSTANTIATE_TEST_SUITE_P(Rows, TraditionalAnswers, ::testing::ValuesIn(kRows), RowName);

// The redouble completes itself: the epilogue books no second bid after it.
TEST(TraditionalAnswers, RedoubleIsRecordedAndBooksNoSecondBid)
{
    PrefsRestore restore;
    i32 calls = 0;
    const TkOutDeciderRow row{"redouble", "K432.32.KQ32.Q32", 1, {"1H", "X"}, {}, "XX"};
    ASSERT_EQ(TkOutDeciderCall(row, calls), "XX");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(TkOutDblMade);
    EXPECT_EQ(Doubler, BidLetter);
    EXPECT_EQ(DbledCall.Strain, 'h');
    TCallRec second = kEmptyCall;
    SideSecondBid(second);
    EXPECT_NE(second.By, BidLetter);
}

TEST(TraditionalAnswers, NoRedoubleOfARedoubledContract)
{
    PrefsRestore restore;
    i32 calls = 0;
    const TkOutDeciderRow row{"redoubled", "K432.32.KQ32.Q32", 1, {"1H", "X", "P", "P", "XX", "P"}, {}, ""};
    TkOutDeciderCall(row, calls);
    EXPECT_EQ(calls, 1);
}

} // namespace
