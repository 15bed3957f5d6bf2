// The middle decider's last rule groups (the four-level asks and cue bids,
// then the game-level group's last rules), run with the decider's working
// values loaded as the decider loads them: North's hand (spades, hearts,
// clubs, diamonds), the auction from North's deal, the side's marks, and
// the outcome: the call made, "wants pass", or "" when no rule fired.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/open3_mid_frame.h"
#include "core/auction_record.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/openers_third_call_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct LastRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    SideMarks Marks;
    const char* Expected;
    std::vector<ConvSetting> Convs = {};
    i32 AdjustedPoints = -1;  // -1: as the hand counts them
};

void PrintTo(const LastRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<LastRow>;

struct Outcome {
    std::string Call;
    bool Decided = false;
    bool PassWanted = false;
    i32 Calls = 0;
};

Outcome RunLastRules(const LastRow& row)
{
    PrefsRestore keep;
    SetUpOpenersThirdCall(row.Hand, row.Calls, row.Convs, row.Marks);
    if (row.AdjustedPoints >= 0) AdjPts = row.AdjustedPoints;
    Outcome out;
    late_rounds::Open3MidFrame f(out.Decided, out.PassWanted);
    late_rounds::LoadOpen3MidValues(f);
    const i32 before = RecordedCallCount();
    const bool fired = late_rounds::Open3MidGameLevelLastRules(f);
    out.Calls = RecordedCallCount() - before;
    EXPECT_EQ(fired, out.Decided || out.PassWanted) << "a rule that fires makes a call or asks for a pass";
    if (out.Calls > 0) out.Call = LastCallText();
    else if (out.PassWanted) out.Call = "wants pass";
    return out;
}

class OpenersThirdCallGameLevelLast : public ::testing::TestWithParam<LastRow> {};

TEST_P(OpenersThirdCallGameLevelLast, ReachesTheOutcomeItsRowSays)
{
    const LastRow& row = GetParam();
    const Outcome out = RunLastRules(row);
    EXPECT_EQ(out.Call, row.Expected) << row.Name << ": " << row.Hand;
    EXPECT_LE(out.Calls, 1) << "one call a turn";
    EXPECT_EQ(out.Decided, out.Calls == 1);
    EXPECT_FALSE(out.Calls == 1 && out.PassWanted);
}

// 1C 1H 3C (our jump) 4C: clubs agreed at four.
const std::vector<std::string> kClubsToFour = {"1C", "P", "1H", "P", "3C", "P", "4C", "P"};

const LastRow kFourLevelRows[] = {
    {"partner's four of our long clubs, three aces and twenty-two: ace ask", "A2.2.AKQJ954.A32", kClubsToFour,
     {.Agreed = 'c', .JumpBid = true}, "4N"},
    {"the same with two aces: cue the diamond ace", "K2.2.AKQJ954.A32", kClubsToFour,
     {.Agreed = 'c', .JumpBid = true}, "4D", {}, 22},
};
INSTANTIATE_TEST_SUITE_P(FourLevelAsks, OpenersThirdCallGameLevelLast, ::testing::ValuesIn(kFourLevelRows), RowName);

// 1C 1H 2H 3N: partner's 3NT over our heart raise.
const std::vector<std::string> kThreeNotrumpOverHeartRaise = {"1C", "P", "1H", "P", "2H", "P", "3N", "P"};
// 1S 2C 2S 3S: two over one, spades raised.
const std::vector<std::string> kSpadesRaisedAfterTwoOverOne = {"1S", "P", "2C", "P", "2S", "P", "3S", "P"};
// 1D 1H 2H 3H: hearts raised again.
const std::vector<std::string> kHeartsRaisedAgain = {"1D", "P", "1H", "P", "2H", "P", "3H", "P"};
// 1C 1H 3C (our jump) 4C, a weaker hand.
const std::vector<std::string> kClubsJumpThenFour = kClubsToFour;

const LastRow kLastRows[] = {
    {"partner's 3NT, four of its hearts agreed: back to hearts", "K2.KJ54.AQ54.Q32", kThreeNotrumpOverHeartRaise,
     {.Agreed = 'h'}, "4H"},
    {"the same flat and below fifteen: nothing", "K32.KJ54.Q54.Q32", kThreeNotrumpOverHeartRaise, {.Agreed = 'h'},
     ""},
    {"two over one, shortness and nineteen: six of the agreed major", "AKQ54.AK32.K32.2", kSpadesRaisedAfterTwoOverOne,
     {.Agreed = 's', .TwoOverOne = true}, "6S"},
    {"two over one, shortness and less: five of it", "AKQ54.K432.K32.2", kSpadesRaisedAfterTwoOverOne,
     {.Agreed = 's', .TwoOverOne = true}, "5S"},
    {"no two over one, shortness and a minimum: pass", "AKQ54.K432.K32.2", kSpadesRaisedAfterTwoOverOne,
     {.Agreed = 's'}, "wants pass", {}, 17},
    {"the side's flag up below game: game in the agreed major", "K3.KJ54.Q32.AQ54", kHeartsRaisedAgain,
     {.Agreed = 'h', .SideFlag = true}, "4H"},
    {"the same without the flag: nothing", "K3.KJ54.Q32.AQ54", kHeartsRaisedAgain, {.Agreed = 'h'}, ""},
    {"our jump in clubs, partner's four: five clubs", "K32.A2.KQJ954.32", kClubsJumpThenFour,
     {.Agreed = 'c', .JumpBid = true}, "5C"},
};
INSTANTIATE_TEST_SUITE_P(LastRules, OpenersThirdCallGameLevelLast, ::testing::ValuesIn(kLastRows), RowName);

// 1S 2C 2H 2S: two over one, partner's preference for spades at two.
const std::vector<std::string> kSpadesPreferredAfterTwoOverOne = {"1S", "P", "2C", "P", "2H", "P", "2S", "P"};

// Through the decider itself. Partner's suit at the three level goes to the
// three-level group, which always decides, so the slam row uses partner's
// preference at two to reach the game-level group.
TEST(OpenersThirdCallGameLevelLastThroughDecider, AceAskWithLongClubsAfterTheJump)
{
    PrefsRestore keep;
    SetUpOpenersThirdCall("A2.2.AKQJ954.A32", kClubsToFour, {}, {.Agreed = 'c', .JumpBid = true});
    bool decided = false, passWanted = false;
    Open3MidDecider(decided, passWanted);
    EXPECT_TRUE(decided);
    EXPECT_EQ(LastCallText(), "4N");
}

TEST(OpenersThirdCallGameLevelLastThroughDecider, SixOfTheMajorAfterTwoOverOne)
{
    PrefsRestore keep;
    SetUpOpenersThirdCall("AKQ54.AK32.K32.2", kSpadesPreferredAfterTwoOverOne, {}, {.Agreed = 's', .TwoOverOne = true});
    bool decided = false, passWanted = false;
    Open3MidDecider(decided, passWanted);
    EXPECT_TRUE(decided);
    EXPECT_EQ(LastCallText(), "6S");
}

} // namespace
