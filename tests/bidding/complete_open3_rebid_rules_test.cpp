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
// 1S 2C 2NT, partner's 3H: a major, so the notrump over a minor after the
// two-over-one stands aside.
const Calls kTwoOverOneNotrumpThenHearts = {"1S", "P", "2C", "P", "2N", "P", "3H", "P"};
// 1D 1S 1NT, partner's 2H.
const Calls kNotrumpRebidThenHearts = {"1D", "P", "1S", "P", "1N", "P", "2H", "P"};
// 1C over their 1H, partner's negative double, the cue bid 2H, partner's 3D.
const Calls kNegativeDoubleCueThenDiamonds = {"1C", "1H", "XN", "P", "2H", "P", "3D", "P"};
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
    {"eighteen after a two-over-one: the jump to 4NT", "AQ542.K5.A32.KQ5", kTwoOverOneNotrumpThenHearts,
     {'b', false, false, false, true}, "4N"},
    {"sixteen after a two-over-one: 3NT", "AQ542.K5.Q32.KQ5", kTwoOverOneNotrumpThenHearts,
     {'b', false, false, false, true}, "3N"},
    {"a minimum with partner's new suit held: pass", "Q2.K54.KJ5.A9543", kNotrumpRebidThenHearts, {}, "P"},
    {"new minor forcing off: a balanced sixteen bids notrump over the new suit", "K2.Q54.KJ5.AK543",
     kNotrumpRebidThenHearts, {}, "2N", {{"NwMinorF", 0}}},
    {"no rule of the group fits: the preference choice still calls", "K2.Q54.KJ5.AK543", kNotrumpRebidThenHearts, {},
     "3N", {}, nullptr, true},
    {"partner's negative double, the cue bid, then 3D: 3NT with the suits stopped", "AQ54.K54.AQ54.32",
     kNegativeDoubleCueThenDiamonds, {}, "3N"},
    {"partner's preference over the notrump rebid: pass", "542.K5.AQJ54.Q43", kNotrumpRebidThenHeartsAgain, {}, "P"},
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

// ---- Contested auctions, jump raises and passed partners.

// The rules of the Advanced level stay out of the way.
void BasicLevel() { Prefs.Advanced = 0; }

// 1D 1H 2D over their 1S, partner's 2NT.
const Calls kTheirSpadesThenTwoNotrump = {"1D", "P", "1H", "1S", "2D", "P", "2N", "P"};
// 1D 1H 2D over their 1S, partner's 3C.
const Calls kTheirSpadesThenClubs = {"1D", "P", "1H", "1S", "2D", "P", "3C", "P"};
// 1C 2C (inverted) 2D, partner's 2H.
const Calls kInvertedRaiseThenHearts = {"1C", "P", "2C", "P", "2D", "P", "2H", "P"};
// 1C 2C (inverted) 2D, partner's 3D.
const Calls kInvertedRaiseThenDiamonds = {"1C", "P", "2C", "P", "2D", "P", "3D", "P"};
// 1S 2C 2H, partner's 3NT.
const Calls kMajorsThenThreeNotrump = {"1S", "P", "2C", "P", "2H", "P", "3N", "P"};

const RebidRow kContestedRows[] = {
    {"their suit unstopped, the others held: the cue bid", "542.K54.AQ5.AKJ5", kTheirSpadesThenTwoNotrump, {}, "3S"},
    {"their suit stopped: notrump", "K42.Q54.AQ5.AKJ5", kTheirSpadesThenTwoNotrump, {}, "3N"},
    {"a minimum over partner's 2NT passes", "542.Q54.J54.AKJ5", kTheirSpadesThenTwoNotrump, {}, "P"},
    {"over their suit the group ends in the preference choice", "542.Q54.Q5.AKJ54", kTheirSpadesThenClubs, {}, "3H",
     {}, nullptr, true},
    {"partner's jump raise with a void and two aces: the small slam", "KQ54.AKJ54.AQ32.", kSpadesJumpRaisedAfterClubs,
     {'b', false, true, true}, "6S", {}, BasicLevel},
    {"partner's jump raise with fifteen: game", "KQ54.AQJ54.K32.2", kSpadesJumpRaisedAfterClubs,
     {'b', false, true, true}, "4S", {}, BasicLevel},
    {"after the inverted raise a balanced seventeen jumps to 3NT", "KQ5.Q54.AKJ5.Q54", kInvertedRaiseThenHearts,
     {'c', true}, "3N"},
    {"after the inverted raise a balanced thirteen bids 2NT", "KQ5.Q54.KJ54.Q54", kInvertedRaiseThenHearts,
     {'c', true}, "2N"},
    {"the inverted raise and partner's diamonds: the heart ace cue-bid first", "A54.AK5.AKJ54.Q5",
     kInvertedRaiseThenDiamonds, {'c', true}, "3H"},
    {"with only the spade ace the cue bid is in spades", "A54.KQ5.AKJ54.Q5", kInvertedRaiseThenDiamonds,
     {'c', true}, "3S"},
    {"two good five-card majors over 3NT: the other major", "AQT54.KJT54.32.2", kMajorsThenThreeNotrump, {}, "4H"},
};
INSTANTIATE_TEST_SUITE_P(ContestedJumpRaisesPassedPartners, CompletionRebidRules,
                         ::testing::ValuesIn(kContestedRows), RowName);

// ---- Long suits, quantitative notrump and slam moves.

// Partner jump-shifted earlier in the auction.
void PartnerJumpShiftedBefore()
{
    ActAs(3);
    MarkJumpShift('s');
    ActAs(1);
}

// 1D 1S 1NT, partner's quantitative 4NT.
const Calls kQuantitativeFourNotrump = {"1D", "P", "1S", "P", "1N", "P", "4N", "P"};
// 1D 1H 1S, partner's 2NT (after a jump shift).
const Calls kThreeSuitsThenTwoNotrump = {"1D", "P", "1H", "P", "1S", "P", "2N", "P"};
// 1D 1H 1S, partner's 3NT (after a jump shift).
const Calls kThreeSuitsThenThreeNotrump = {"1D", "P", "1H", "P", "1S", "P", "3N", "P"};
// 1C 1H 1S, partner's 3NT.
const Calls kClubsThreeSuitsThenGame = {"1C", "P", "1H", "P", "1S", "P", "3N", "P"};
// 1D 1H 2D, partner's 2H.
const Calls kDiamondsThenHearts = {"1D", "P", "1H", "P", "2D", "P", "2H", "P"};
// 1D 1S 2D, partner's 2H.
const Calls kDiamondsRebidThenHearts = {"1D", "P", "1S", "P", "2D", "P", "2H", "P"};
// 1S 2C 2S, partner's 2NT.
const Calls kSpadesRebidThenTwoNotrump = {"1S", "P", "2C", "P", "2S", "P", "2N", "P"};
// 1D 3H over their 2S, 4D, partner's 4S.
const Calls kTheirWeakTwoThenPartnersCue = {"1D", "2S", "3H", "P", "4D", "P", "4S", "P"};
// 1C 1D 1H, partner's 1S.
const Calls kFourSuitsAtOne = {"1C", "P", "1D", "P", "1H", "P", "1S", "P"};

const RebidRow kLongSuitSlamRows[] = {
    {"quantitative 4NT: thirteen passes", "KQ5.J54.Q54.AJ54", kQuantitativeFourNotrump, {}, "P"},
    {"quantitative 4NT: fourteen with a weak doubleton passes", "KQ5.54.KJ54.AJ54", kQuantitativeFourNotrump, {},
     "P"},
    {"quantitative 4NT: fourteen without one bids the small slam", "KQ5.J54.K54.AJ54", kQuantitativeFourNotrump, {},
     "6N"},
    {"quantitative 4NT: fifteen bids the small slam", "KQ5.Q54.K54.AJ54", kQuantitativeFourNotrump, {}, "6N"},
    {"quantitative 4NT: seventeen or more bid the grand slam", "KQ5.K54.K54.AKJ4", kQuantitativeFourNotrump, {},
     "7N"},
    {"quantitative 4NT: a void passes", "KQ54.KJ54..AKJ54", kQuantitativeFourNotrump, {}, "P"},
    {"six diamonds, a void and two aces after partner's jump shift: Gerber", "AKQ4..432.AKJ954",
     kThreeSuitsThenTwoNotrump, {}, "4C", {}, PartnerJumpShiftedBefore},
    {"six diamonds without a void after partner's jump shift: five diamonds", "AQ54.2.K2.AKJ954",
     kThreeSuitsThenThreeNotrump, {}, "5D", {}, PartnerJumpShiftedBefore},
    {"six clubs and a void over partner's 3NT: five clubs, not Gerber", "AKQ4..AKJ954.432", kClubsThreeSuitsThenGame,
     {}, "5C", {}, PartnerJumpShiftedBefore},
    {"partner's major with a long minor, side flag up: the jump to game", "K52.KQ5.2.AKJ954", kDiamondsThenHearts,
     {'b', false, true}, "4H"},
    {"partner's major with a long minor: the cheapest raise", "K52.KQ5.2.AKJ954", kDiamondsThenHearts, {}, "3H"},
    {"seven diamonds with a singleton, every suit covered: notrump in place of the minor", "A2.K54.2.AKQJ542",
     kDiamondsRebidThenHearts, {}, "2N"},
    {"seven spades with a singleton over partner's 2NT: the suit again", "AKQJ542.A54.2.K2",
     kSpadesRebidThenTwoNotrump, {}, "3S"},
    {"long minor over their bidding: support for partner's first suit", "52.K54.A2.AKJ954",
     kTheirWeakTwoThenPartnersCue, {}, "5H"},
    {"long minor over their bidding: partner's major game passed", "542.K5.A2.AKJ954", kTheirWeakTwoThenPartnersCue,
     {}, "P"},
    {"four suits at the one level, balanced: notrump", "K54.AQ54.KJ54.Q5", kFourSuitsAtOne, {}, "1N"},
};
INSTANTIATE_TEST_SUITE_P(LongSuitsQuantitativeAndSlam, CompletionRebidRules, ::testing::ValuesIn(kLongSuitSlamRows),
                         RowName);

} // namespace
