// The completion decider's last rules and its fallback, through the decider
// as its caller calls it: the row gives North's hand (spades, hearts, clubs,
// diamonds), the auction from North's deal, the switches and side marks, the
// call made and whether the caller's decided flag is set.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/late_rounds/entries.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"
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
    bool Decided = false;
    std::vector<ConvSetting> Convs = {};
    bool Advanced = true;
};

void PrintTo(const LastRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<LastRow>;

class OpenersThirdCallLastRules : public ::testing::TestWithParam<LastRow> {};

TEST_P(OpenersThirdCallLastRules, MakesTheCallItsRowSays)
{
    const LastRow& row = GetParam();
    PrefsRestore keep;
    Prefs.Advanced = row.Advanced ? 1 : 0;
    SetUpOpenersThirdCall(row.Hand, row.Calls, row.Convs, row.Marks);
    const std::string points = " (HCP " + std::to_string(HCP) + ", total " + std::to_string(TotalPts) +
                               ", adjusted " + std::to_string(AdjPts) + ")";
    bool decided = false;
    const i32 before = RecordedCallCount();
    CompleteOpen3(decided);
    const i32 made = RecordedCallCount() - before;
    EXPECT_LE(made, 1) << "one call a turn";
    EXPECT_EQ(made > 0 ? LastCallText() : "", row.Expected) << row.Name << ": " << row.Hand << points;
    EXPECT_EQ(decided, row.Decided) << row.Name;
}

// 1C 1S 2D (a reverse), partner's 2H.
const std::vector<std::string> kReverseThenFourthSuit = {"1C", "P", "1S", "P", "2D", "P", "2H", "P"};
// 1S 2C (two over one) 3D, partner's 3NT.
const std::vector<std::string> kTwoOverOneThenNotrump = {"1S", "P", "2C", "P", "3D", "P", "3N", "P"};
// 1C 1H 3C, partner's 3NT.
const std::vector<std::string> kJumpRebidThenNotrump = {"1C", "P", "1H", "P", "3C", "P", "3N", "P"};

const LastRow kGameLevel[] = {
    {"after the reverse, nineteen with three spades jump to 3S", "AJ4.32.AKJ54.KQ5", kReverseThenFourthSuit,
     {'b', false, false, false, false, true}, "3S"},
    {"after the reverse, a minimum with three spades bids 2S", "Q54.2.AQJ54.KJ54", kReverseThenFourthSuit,
     {'b', false, false, false, false, true}, "2S"},
    {"two over one: nineteen with two aces bid 6NT", "AKJ54.Q2.K2.AQ54", kTwoOverOneThenNotrump,
     {'b', false, false, false, true}, "6N"},
    {"a six-card minor with a low singleton asks with Gerber", "A2.3.AKQJ54.K432", kJumpRebidThenNotrump,
     {'b', true, false, true}, "4C", true, {{"GerberF", 1}}},
    {"without the side's jump the slam sequence asks with 4NT", "A2.3.AKQJ54.K432", kJumpRebidThenNotrump,
     {'b', true}, "4N", false, {{"GerberF", 1}}},
};
INSTANTIATE_TEST_SUITE_P(GameLevel, OpenersThirdCallLastRules, ::testing::ValuesIn(kGameLevel), RowName);

// 1D 2D (inverted), 2H, partner's 2NT.
const std::vector<std::string> kInvertedThenNotrump = {"1D", "P", "2D", "P", "2H", "P", "2N", "P"};

const LastRow kInvertedMinor[] = {
    {"fifteen with no shortness: 3NT", "A2.Q654.32.AKJ54", kInvertedThenNotrump, {'d'}, "3N", false,
     {{"VelInvMinorR", 1}}},
    // The slam sequence would pass here too: the row shows the group's pass.
    {"fifteen with a singleton: pass", "2.Q654.A32.AKJ54", kInvertedThenNotrump, {'d'}, "P", false,
     {{"VelInvMinorR", 1}}},
};
INSTANTIATE_TEST_SUITE_P(InvertedMinor, OpenersThirdCallLastRules, ::testing::ValuesIn(kInvertedMinor), RowName);

// 1D 1S 3NT, partner's quantitative 4NT.
const std::vector<std::string> kQuantitativeAfterThreeNotrump = {"1D", "P", "1S", "P", "3N", "P", "4N", "P"};

const LastRow kAdvancedSlam[] = {
    {"eighteen with two aces accept the quantitative raise", "A2.KQ4.KJ2.AQJ54", kQuantitativeAfterThreeNotrump,
     {}, "6N"},
    {"below the Advanced level the rule is not tried: the slam sequence passes", "A2.KQ4.KJ2.AQJ54",
     kQuantitativeAfterThreeNotrump, {}, "P",
     false, {}, false},
};
INSTANTIATE_TEST_SUITE_P(AdvancedSlam, OpenersThirdCallLastRules, ::testing::ValuesIn(kAdvancedSlam), RowName);

} // namespace
