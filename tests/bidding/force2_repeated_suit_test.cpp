// The fourth call after a forcing response when partner repeats the side's
// first suit and the seat holds support for it (hands are written
// spades.hearts.clubs.diamonds; North deals). The group is called directly
// with the entry values the decider reads, so each row is decided by the
// rule it names whatever the groups before it decide.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/hand_tests.h"
#include "bidding/responder_rebid/force2_repeat_and_game_force.h"
#include "bidding/responder_rebid/respond_force2_frame.h"
#include "core/auction_record.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/bidding/force2_outcome.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::force2;
using namespace kestrix::test;

namespace {

constexpr WideChar kPass = kExpectPass;

// The marks the rules that made the earlier calls leave.
// The two-over-one sets the side's game-force byte itself when the card
// plays the forcing 1NT.
struct Marks {
    bool TwoOverOne = false;
    bool JumpBid = false;
};

struct RepeatRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    Marks Set;
    std::vector<ConvSetting> Convs;
    bool Entered;
    bool Done;
    WideChar Strain;  // kPass for a pass
    WideChar Level;   // Auction.NewLevel, checked for a bid
};

void PrintTo(const RepeatRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

void LoadRow(Force2Frame& f, const char* hand, const std::vector<std::string>& calls, const Marks& marks)
{
    SetUpTurn(hand, 1, calls);
    if (marks.TwoOverOne) MarkSideTwoOverOne();
    if (marks.JumpBid) MarkSideJumpBid();
    MarkSuitsShownBySide();
    LoadForce2Values(f);
    Auction.NewLevel = '1';
    PassChosenF = false;
}

class RepeatedSuit : public ::testing::TestWithParam<RepeatRow> {};

TEST_P(RepeatedSuit, DecidesByTheRuleNamed)
{
    const RepeatRow& row = GetParam();
    const PrefsRestore restore;
    Force2Frame f;
    SetConvs(row.Convs);
    LoadRow(f, row.Hand, row.Calls, row.Set);

    bool entered = !row.Entered;
    EXPECT_EQ(Force2RepeatedSuitGroup(f, entered), Force2End::GoOn);
    EXPECT_EQ(entered, row.Entered);
    ExpectForce2Outcome(f, row.Done, row.Strain, row.Level);
}

const std::vector<std::string> kSpadesRepeated{"1S", "P", "2C", "P", "2S", "P"};
const Marks kTwoOverOne{true};
const std::vector<ConvSetting> kNoGameForce{{"ACOLF", 0}, {"Forcing1NTF", 0}};
const std::vector<ConvSetting> kGameForce{{"ACOLF", 0}, {"Forcing1NTF", 1}};

const RepeatRow kRepeatedSuitRows[] = {
    // Partner's new suit, or a doubleton of his minor: the group is not
    // entered and the game-force answers are tried in its place.
    {"NotEnteredAfterPartnersNewSuit", "K32.Q2.AQJ32.Q32", {"1S", "P", "2C", "P", "2H", "P"}, {}, {}, false, false,
     0, 0},
    {"NotEnteredWithTwoOfHisMinor", "KQ32.AQ32.32.Q32", {"1C", "P", "1H", "P", "2C", "P"}, {}, {}, false, false, 0,
     0},
    // Twenty points and three spades: the ace ask.
    {"AceAskWithSlamValues", "KQ3.A2.AKJ32.K32", kSpadesRepeated, {}, {}, true, true, 't', '4'},
    // A weak two-over-one with a doubleton of partner's major: a pass.
    {"PassShortAfterTwoOverOne", "32.932.KQ9432.32", kSpadesRepeated, kTwoOverOne, {}, true, true, kPass, 0},
    // The same shortness with opening values, flat, hearts and diamonds
    // stopped: 3NT, a jump.
    {"NotrumpJumpWithShortSupport", "32.KQ3.AQJ32.K32", kSpadesRepeated, kTwoOverOne, {}, true, true, 't', '3'},
    // Three spades and opening values: game, or spades at the cheapest
    // level once the two-over-one has set the game force.
    {"MajorGameWithOpeningValues", "K32.Q2.AQJ32.Q32", kSpadesRepeated, kTwoOverOne, kNoGameForce, true, true, 's',
     '4'},
    {"MajorCheapestInTheGameForce", "K32.Q2.AQJ32.Q32", kSpadesRepeated, kTwoOverOne, kGameForce, true, true, 's',
     '1'},
    // Four clubs after 1C-1H-2C with opening values: five clubs.
    {"MinorGameWithFourCardSupport", "A2.KQ32.KJ32.Q32", {"1C", "P", "1H", "P", "2C", "P"}, {}, {}, true, true, 'c',
     '5'},
    // Their spades unstopped over partner's 3D: a cue bid of their suit.
    {"CueTheirUnstoppedSuit", "432.KQ3.AQ32.Q32", {"1D", "1S", "2C", "2S", "3D", "P"}, {}, {}, true, true, 's', '1'},
    // Without the two-over-one: partner's suit at the cheapest level.
    {"PartnersSuitByDefault", "K32.Q2.AQJ32.Q32", {"1S", "P", "1N", "P", "2S", "P"}, {}, {{"ACOLF", 0}}, true, true,
     's', '1'},
};

INSTANTIATE_TEST_SUITE_P(Rows, RepeatedSuit, ::testing::ValuesIn(kRepeatedSuitRows), RowNameOf<RepeatRow>);

// Their 4D over our cue bid of their diamonds and partner's repeated
// spades: with length and a good holding in diamonds the group doubles
// them itself, one call, and the decider returns.
const std::vector<std::string> kTheirFourDiamonds{"1S", "2D", "3D", "P", "3S", "4D"};
const char* const kDiamondHolding = "K32.K32.32.AQT98";

TEST(RepeatedSuitDouble, DoublesTheirContractOnceAndReturns)
{
    Force2Frame f;
    LoadRow(f, kDiamondHolding, kTheirFourDiamonds, {});
    const i32 before = RecordedCallCount();
    bool entered = false;
    EXPECT_EQ(Force2RepeatedSuitGroup(f, entered), Force2End::Return);
    EXPECT_TRUE(entered);
    EXPECT_EQ(RecordedCallCount(), before + 1);
    EXPECT_EQ(LastCallText(), "X");
}

// A redoubled contract cannot be doubled again: the choice goes on to the
// later rows and no call is made here.
TEST(RepeatedSuitDouble, NoDoubleOfARedoubledContract)
{
    Force2Frame f;
    LoadRow(f, kDiamondHolding, kTheirFourDiamonds, {});
    Auction.Contract.By = 'Z';
    const i32 before = RecordedCallCount();
    bool entered = false;
    EXPECT_EQ(Force2RepeatedSuitGroup(f, entered), Force2End::GoOn);
    EXPECT_TRUE(entered);
    EXPECT_EQ(RecordedCallCount(), before);
    EXPECT_TRUE(f.Done);
}

// The game jump of opening values marks the side's jump and fixes the
// level; the game force leaves both alone.
TEST(RepeatedSuitMarks, GameJumpMarksTheJumpAndFixesTheLevel)
{
    const PrefsRestore restore;
    SetConvs(kNoGameForce);
    Force2Frame f;
    LoadRow(f, "K32.Q2.AQJ32.Q32", kSpadesRepeated, kTwoOverOne);
    LevelFixedF = false;
    bool entered = false;
    Force2RepeatedSuitGroup(f, entered);
    EXPECT_TRUE(SideJumpBid());
    EXPECT_TRUE(LevelFixedF);
    EXPECT_EQ(SideAgreedSuit(), 's');

    SetConvs(kGameForce);
    Force2Frame forced;
    LoadRow(forced, "K32.Q2.AQJ32.Q32", kSpadesRepeated, kTwoOverOne);
    LevelFixedF = false;
    Force2RepeatedSuitGroup(forced, entered);
    EXPECT_FALSE(SideJumpBid());
    EXPECT_FALSE(LevelFixedF);
}

} // namespace
