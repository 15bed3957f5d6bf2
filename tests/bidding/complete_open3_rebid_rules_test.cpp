// The completion decider's rules after the cue bid in the opponents' first
// suit, called as its caller calls it: the row gives North's hand (spades,
// hearts, clubs, diamonds), the auction from North's deal, the switches,
// the side marks and any further state the earlier rounds would have left,
// and the call made.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/late_rounds/entries.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"
#include "tests/support/openers_third_call_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Calls = std::vector<std::string>;

struct RebidRow {
    const char* Name;
    const char* Hand;
    Calls Auction;
    SideMarks Marks;
    const char* Expected;
    std::vector<ConvSetting> Convs = {};
    void (*Extra)() = nullptr;  // state the earlier rounds would have left
    bool Decides = false;       // the rule sets the caller's decided flag
};

void PrintTo(const RebidRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<RebidRow>;

class CompletionRebidRules : public ::testing::TestWithParam<RebidRow> {};

TEST_P(CompletionRebidRules, MakesTheCallItsRowSays)
{
    const RebidRow& row = GetParam();
    PrefsRestore keep;
    SetUpOpenersThirdCall(row.Hand, row.Auction, row.Convs, row.Marks);
    if (row.Extra) row.Extra();
    bool decided = false;
    const i32 before = RecordedCallCount();
    CompleteOpen3(decided);
    const i32 made = RecordedCallCount() - before;
    EXPECT_EQ(made, 1) << "one call a turn";
    EXPECT_EQ(made > 0 ? LastCallText() : "", row.Expected) << row.Name << ": " << row.Hand;
    EXPECT_EQ(decided, row.Decides);
    if (std::string(row.Expected) == "P") {
        EXPECT_TRUE(PassChosenF);
    }
}


// ---- Preferences, notrump rebids and reverse sequences.

// 1D 1H 2D, partner's 2S.
const Calls kDiamondsRebidThenSpades = {"1D", "P", "1H", "P", "2D", "P", "2S", "P"};
// 1H 2C 2S, partner's 3C.
const Calls kHeartsClubsSpadesThenClubs = {"1H", "P", "2C", "P", "2S", "P", "3C", "P"};
// 1S 2C 2NT, partner's 3D.
const Calls kTwoOverOneNotrumpThenDiamonds = {"1S", "P", "2C", "P", "2N", "P", "3D", "P"};
// 1D 1S 1NT, partner's 2H.
const Calls kNotrumpRebidThenHearts = {"1D", "P", "1S", "P", "1N", "P", "2H", "P"};
// 1C 1H 1NT, partner's 2H.
const Calls kNotrumpRebidThenHeartsAgain = {"1C", "P", "1H", "P", "1N", "P", "2H", "P"};
// 1C 1S 2H (a reverse), partner's 2S.
const Calls kReverseThenSpades = {"1C", "P", "1S", "P", "2H", "P", "2S", "P"};
// 1C 1H 1S, partner's jump to 3H.
const Calls kHeartsJumpRaised = {"1C", "P", "1H", "P", "1S", "P", "3H", "P"};
// 1H 1S 2C, partner's jump to 3S.
const Calls kSpadesJumpRaisedAfterClubs = {"1H", "P", "1S", "P", "2C", "P", "3S", "P"};

const RebidRow kPreferenceNotrumpRows[] = {
    {"six diamonds and three hearts: partner's first suit raised", "K54.KQ5.2.AKJ954", kDiamondsRebidThenSpades, {},
     "3H"},
    {"six diamonds and nineteen with the unshown suit stopped: notrump", "KQ5.52.A2.AKJ954", kDiamondsRebidThenSpades,
     {}, "2N"},
    {"six diamonds and three spades: partner's new major raised", "KQ5.52.Q2.AKJ954", kDiamondsRebidThenSpades, {},
     "3S"},
    {"side flag up, short in partner's minor: 3NT", "AQ54.KQJ54.2.K32", kHeartsClubsSpadesThenClubs,
     {'b', false, true}, "3N"},
    {"eighteen after a two-over-one: the jump to 4NT", "AQ542.K54.A2.KQ5", kTwoOverOneNotrumpThenDiamonds,
     {'b', false, false, false, true}, "4N"},
    {"sixteen after a two-over-one: 3NT", "AQ542.K54.Q2.KQ5", kTwoOverOneNotrumpThenDiamonds,
     {'b', false, false, false, true}, "3N"},
    {"a minimum with partner's new suit held: pass", "Q2.K54.KJ5.A954", kNotrumpRebidThenHearts, {}, "P"},
    {"partner's preference over the notrump rebid: pass", "KQ5.J5.AJ54.Q543", kNotrumpRebidThenHeartsAgain, {}, "P"},
    {"after the reverse a 5-4-2-2 with the fourth suit stopped: 2NT", "K2.KJ54.AJ954.K2", kReverseThenSpades,
     {'b', false, false, false, false, true}, "2N"},
    {"after the reverse the side flag raises the doubleton", "K2.AQ54.KJ95.432", kReverseThenSpades,
     {'b', false, true, false, false, true}, "3S"},
    {"after the reverse a minimum passes the preference", "K2.AQ54.KJ95.432", kReverseThenSpades,
     {'b', false, false, false, false, true}, "P"},
    {"Advanced: partner's jump raise taken to game with two hearts", "AQ54.Q5.KJ54.Q32", kHeartsJumpRaised,
     {'b', false, false, true}, "4H"},
    {"Advanced: a weak hand passes the jump raise", "Q954.Q5.KJ54.Q32", kHeartsJumpRaised, {'b', false, false, true},
     "P"},
    {"twenty-two over the jump raise asks for aces", "KQ54.AKQ54.AK2.2", kSpadesJumpRaisedAfterClubs,
     {'b', false, true, true}, "4N", {}, nullptr, true},
};
INSTANTIATE_TEST_SUITE_P(PreferencesNotrumpAndReverses, CompletionRebidRules,
                         ::testing::ValuesIn(kPreferenceNotrumpRows), RowName);

} // namespace
