// The second block of the take-out-double decider's modern answers: the
// jump raise, the responder's general first call and its check, raises,
// new suits and notrump, the weak jump shift, the last choice with six
// points and the jump raises under six. "ModernTkOutResponseF" is on in
// every row; South acts (seats 1 to 4 are North, East, South, West).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/competitive/entries.h"
#include "bidding/competitive/takeout_double_decider_frame.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/row_names.h"
#include "tests/support/takeout_decider_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

const auto RowName = RowNameOf<TkOutDeciderRow>;

const std::vector<ConvSetting> kModern = {{"ModernTkOutResponseF", 1}};
const std::vector<ConvSetting> kModernIntermediate = {
    {"ModernTkOutResponseF", 1}, {"Basic", 0}, {"Intm", 1}, {"Advanced", 0}};
const std::vector<ConvSetting> kModernBasic = {{"ModernTkOutResponseF", 1}, {"Basic", 1}, {"Intm", 0}, {"Advanced", 0}};

class ModernSecondBlock : public ::testing::TestWithParam<TkOutDeciderRow> {};

TEST_P(ModernSecondBlock, MakesOneCallAsTheRulesSay) { ExpectDeciderRow(GetParam()); }

const TkOutDeciderRow kRows[] = {
    {"five hearts and 13 points: jump raise", "32.KQ432.AKJ2.32", 1, {"1H", "X"}, kModern, "3H"},
    {"four hearts, 3 points and a void: simple raise", "5432.K432.5432.", 1, {"1H", "X"}, kModern, "2H"},
    {"six spades, 8 points, heart void: weak jump", "KT5432..AJ2.5432", 1, {"1H", "X"}, kModern, "2S"},
    {"four diamonds and no points, intermediate level: jump raise", "432.432.432.5432", 1, {"1D", "1H"},
     kModernIntermediate, "3D"},
    {"four diamonds and no points, basic level: pass", "432.432.432.5432", 1, {"1D", "1H"}, kModernBasic, "P"},
};
INSTANTIATE_TEST_SUITE_P(Rows, ModernSecondBlock, ::testing::ValuesIn(kRows), RowName);

// A double the first block made stands: the raise or pass that would replace
// a decision for a long other major makes no second call after it.
TEST(ModernSecondBlock, NoSecondCallAfterTheFirstBlocksDouble)
{
    PrefsRestore restore;
    SetConvs(kModern);
    SetUpTurn("KJT432.2.KQ932.2", 1, {"1H", "2C"});
    TkOutDblFrame f;
    f.CallsAtEntry = RecordedCallCount();
    f.Longest = LongestSuit();
    f.LongLen = LongestSuitLen();
    f.LongStrain = SuitToLetter(f.Longest);
    LenInSideLastCallSuit(f.PartnerLen);
    f.PartnerStrain = PartnerLastCallStrain();
    ASSERT_TRUE(TkOutDblDouble(f));
    ModernTkOutAnswerSecondBlock(f);
    EXPECT_EQ(RecordedCallCount(), f.CallsAtEntry + 1);
    EXPECT_EQ(LastCallText(), "X");
    EXPECT_FALSE(f.Ended);
}

TEST(ModernSecondBlock, WeakJumpMarksTheSeatAndItsJump)
{
    PrefsRestore restore;
    i32 calls = 0;
    const TkOutDeciderRow row{"weak jump", "KT5432..AJ2.5432", 1, {"1H", "X"}, kModern, "2S"};
    ASSERT_EQ(TkOutDeciderCall(row, calls), "2S");
    EXPECT_EQ(WeakJumpOvercaller, BidLetter);
    EXPECT_TRUE(HasJumpShifted());
}

} // namespace
