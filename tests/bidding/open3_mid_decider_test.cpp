// The middle decider of the opener's third call, called as its caller calls
// it: the row gives North's hand (spades, hearts, clubs, diamonds), the
// auction from North's deal, the switches and side marks, and the outcome:
// the call made, "wants pass" when the decider asks its caller to pass, or
// "" when it leaves the seat to the completion decider.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/late_rounds/entries.h"
#include "core/auction_record.h"
#include "core/cue_bids.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/openers_third_call_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct MidRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    SideMarks Marks;
    const char* Expected;
    std::vector<ConvSetting> Convs = {};
};

void PrintTo(const MidRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<MidRow>;

struct MidOutcome {
    std::string Call;
    bool Decided = false;
    bool PassWanted = false;
    i32 Calls = 0;
};

MidOutcome RunMidDecider(const MidRow& row)
{
    PrefsRestore keep;
    SetUpOpenersThirdCall(row.Hand, row.Calls, row.Convs, row.Marks);
    MidOutcome out;
    const i32 before = RecordedCallCount();
    Open3MidDecider(out.Decided, out.PassWanted);
    out.Calls = RecordedCallCount() - before;
    if (out.Calls > 0) out.Call = LastCallText();
    else if (out.PassWanted) out.Call = "wants pass";
    return out;
}

class OpenersThirdCallMiddle : public ::testing::TestWithParam<MidRow> {};

TEST_P(OpenersThirdCallMiddle, ReachesTheOutcomeItsRowSays)
{
    const MidRow& row = GetParam();
    const MidOutcome out = RunMidDecider(row);
    EXPECT_EQ(out.Call, row.Expected) << row.Name << ": " << row.Hand;
    EXPECT_LE(out.Calls, 1) << "one call a turn";
    // A call sets the decided flag and never comes with a pass wish.
    EXPECT_EQ(out.Decided, out.Calls == 1);
    EXPECT_FALSE(out.Calls == 1 && out.PassWanted);
}

// 1C 1S 2S, partner back to clubs: spades agreed.
const std::vector<std::string> kSpadesThenClubs = {"1C", "P", "1S", "P", "2S", "P", "3C", "P"};
// 1S 2C 3C, partner's 3NT: clubs agreed.
const std::vector<std::string> kClubsRaisedThenNotrump = {"1S", "P", "2C", "P", "3C", "P", "3N", "P"};

const MidRow kLongSecondSuit[] = {
    {"a six-card first minor with the ten second goes to five over the agreed major", "K54.32.AT9876.K2",
     kSpadesThenClubs, {'s'}, "5C"},
    {"the same minor with the nine second: no rule fires and the caller passes", "K54.32.A98765.K2",
     kSpadesThenClubs, {'s'}, "wants pass"},
    {"a six-card major with the queen third returns to it at four over the agreed minor", "AKQ432.2.K54.32",
     kClubsRaisedThenNotrump, {'c'}, "4S"},
};
INSTANTIATE_TEST_SUITE_P(LongSecondSuit, OpenersThirdCallMiddle, ::testing::ValuesIn(kLongSecondSuit), RowName);

// 1C 1H 2C, partner raises clubs.
const std::vector<std::string> kClubsRaised = {"1C", "P", "1H", "P", "2C", "P", "3C", "P"};
// 1C 1NT 2C, partner raises clubs.
const std::vector<std::string> kNotrumpThenClubsRaised = {"1C", "P", "1N", "P", "2C", "P", "3C", "P"};
// 1D 1H 1S, partner's 2D preference.
const std::vector<std::string> kDiamondPreference = {"1D", "P", "1H", "P", "1S", "P", "2D", "P"};
// 1C 1H 1S, partner's jump raise of clubs.
const std::vector<std::string> kClubsJumpRaised = {"1C", "P", "1H", "P", "1S", "P", "3C", "P"};
// 1C 1H 2C, partner's 3NT.
const std::vector<std::string> kClubsThenThreeNotrump = {"1C", "P", "1H", "P", "2C", "P", "3N", "P"};

const MidRow kMinorAgreed[] = {
    {"after 1NT a strong hand shows its other four-card major", "AQ54.A2.KQJ4.KQ2", kNotrumpThenClubsRaised, {'c'},
     "3S"},
    {"a minimum with three cards in partner's major goes back to it", "KJ54.Q54.32.AQ54", kDiamondPreference, {'d'},
     "2H"},
    {"a balanced fifteen bids game in notrump over the jump raise", "AQ54.K2.KJ54.Q32", kClubsJumpRaised,
     {'c', false, false, true}, "3N"},
    {"the same hand without the jump mark asks for a pass", "AQ54.K2.KJ54.Q32", kClubsJumpRaised, {'c'},
     "wants pass"},
    {"a minimum without support asks for a pass", "K54.2.AQ54.KJ32", kClubsRaised, {'c'}, "wants pass"},
    {"with the call flag up and game reached the seat passes", "K54.2.AQ54.KJ32", kClubsThenThreeNotrump,
     {'c', true}, "wants pass"},
    {"after 1NT with few stoppers the seat passes", "J542.Q2.AK54.432", kNotrumpThenClubsRaised, {'c', true},
     "wants pass"},
    {"with nothing else to say the group bids notrump", "AQ4.K2.KJ54.Q432", kClubsRaised, {'c', true}, "3N"},
};
INSTANTIATE_TEST_SUITE_P(MinorAgreed, OpenersThirdCallMiddle, ::testing::ValuesIn(kMinorAgreed), RowName);

// 1C 1H 2C, partner's jump to 4C: above the group's three level.
const std::vector<std::string> kClubsToFour = {"1C", "P", "1H", "P", "2C", "P", "4C", "P"};
// 1C 1H 1S, partner's 2H: hearts agreed at the two level.
const std::vector<std::string> kHeartsAtTwo = {"1C", "P", "1H", "P", "1S", "P", "2H", "P"};
// Hearts opened and raised twice: the second bid repeats the first strain.
const std::vector<std::string> kHeartsRaised = {"1H", "P", "2H", "P", "3H", "P", "4H", "P"};
// Partner's 4NT.
const std::vector<std::string> kFourNotrump = {"1C", "P", "1H", "P", "2C", "P", "4N", "P"};

const MidRow kFrame[] = {
    {"no rule fired and the call flag is up: left to the completion decider", "K54.2.AQ54.KJ32", kClubsToFour,
     {'c', true}, ""},
    {"no rule fired below game without the flag: the caller passes", "K54.2.AQ54.KJ32", kClubsToFour, {'c'},
     "wants pass"},
    {"a two-level contract with values for game is left to the completion decider", "AQ54.A2.KQ54.Q32",
     kHeartsAtTwo, {'h'}, ""},
    {"a two-level contract with a minimum asks for a pass", "Q954.32.AQ54.K32", kHeartsAtTwo, {'h'}, "wants pass"},
    {"the second bid in the first bid's strain: the decider stands aside", "K54.AQ542.K32.32", kHeartsRaised,
     {'h'}, ""},
    {"partner's 4NT: the decider stands aside", "K54.2.AQ54.KJ32", kFourNotrump, {'c'}, ""},
    {"nothing agreed: the decider stands aside", "K54.2.AQ54.KJ32", kClubsRaised, {}, ""},
};
INSTANTIATE_TEST_SUITE_P(Frame, OpenersThirdCallMiddle, ::testing::ValuesIn(kFrame), RowName);

// A take-out double under way: the decider stands aside whatever the hand.
TEST(OpenersThirdCallMiddleFrame, StandsAsideDuringATakeoutDouble)
{
    PrefsRestore keep;
    const MidRow row{"", "K54.2.AQ54.KJ32", kClubsRaised, {'c'}, ""};
    SetUpOpenersThirdCall(row.Hand, row.Calls, row.Convs, row.Marks);
    SideDblF = true;
    bool decided = false, passWanted = false;
    const i32 before = RecordedCallCount();
    Open3MidDecider(decided, passWanted);
    SideDblF = false;
    EXPECT_EQ(RecordedCallCount(), before);
    EXPECT_FALSE(decided);
    EXPECT_FALSE(passWanted);
}

// The decider leaves the caller's flags alone where no rule sets them: a
// flag already up stays up.
TEST(OpenersThirdCallMiddleFrame, NeverClearsTheCallersFlags)
{
    PrefsRestore keep;
    const MidRow row{"", "K54.2.AQ54.KJ32", kClubsRaised, {}, ""};
    SetUpOpenersThirdCall(row.Hand, row.Calls, row.Convs, row.Marks);
    bool decided = true, passWanted = true;
    Open3MidDecider(decided, passWanted);
    EXPECT_TRUE(decided);
    EXPECT_TRUE(passWanted);
}

// The king-control cue after partner's splinter bids the suit its test
// found: the chooser marks that suit as cued, so asking it a second time
// names another suit (or none).
TEST(OpenersThirdCallMiddleFrame, TheKingControlChooserMovesOnOnceAsked)
{
    PrefsRestore keep;
    const MidRow row{"", "K54.K2.7654.AQ2", kClubsRaised, {'c'}, ""};
    SetUpOpenersThirdCall(row.Hand, row.Calls, row.Convs, row.Marks);
    const WideChar first = KingControlInSetCueBid();
    EXPECT_EQ(first, 'h');
    EXPECT_NE(KingControlInSetCueBid(), first);
}

} // namespace
