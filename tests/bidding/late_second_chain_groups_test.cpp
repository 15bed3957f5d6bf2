// The late-auction decider's second chain on the groups its first test file
// leaves out: the defences to their 1NT, the help-suit try that stopped at
// three, the Drury bidder's later calls, the agreed-major rules and the
// takeout doubler's side. A row gives South's hand
// (spades.hearts.clubs.diamonds), the auction from North's deal, marks set
// on top of the booked calls, and the outcome: the call made ("4S"), a pass
// chosen for the decider's exit ("P"), or nothing decided ("").
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/late_rounds/late_auction_frame.h"
#include "core/auction_record.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/late_turn_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;
using kestrix::late_rounds::LateAuctionFrame;

namespace {

// What a row marks after the calls are booked.
// SeatBidDrury: the seat to act made the side's Drury call.
// SideDoubling: the side's takeout-double sequence is the one under way, as
// the call entry marks it while the doubling side bids.
// Advanced: the advanced player's level is set; AdvancedDevSuit: that, and
// a developing suit is recorded; DevSuitOnly: the developing suit with the
// advanced level cleared.
// FirstCallDoubled: the side's first-bid record is the doubled contract, as
// a double stores it when it is the side's first call.
enum class Mark { None, SeatBidDrury, SideDoubling, Advanced, AdvancedDevSuit, DevSuitOnly, FirstCallDoubled };

struct GroupRow {
    const char* Name;
    LateTurn Turn;
    Mark Marks;
    const char* Expected;
};

void PrintTo(const GroupRow& row, std::ostream* os) { *os << row.Name << " [" << row.Turn.Hand << "]"; }

const auto RowName = RowNameOf<GroupRow>;

std::string RunChain(const GroupRow& row)
{
    SetUpLateTurn(row.Turn);
    if (row.Marks == Mark::SeatBidDrury) DruryBidder = BidLetter;
    if (row.Marks == Mark::SideDoubling) SideDblF = true;
    if (row.Marks == Mark::Advanced || row.Marks == Mark::AdvancedDevSuit) Prefs.Advanced = 1;
    if (row.Marks == Mark::AdvancedDevSuit || row.Marks == Mark::DevSuitOnly) DevSuit = kClubs;
    if (row.Marks == Mark::DevSuitOnly) Prefs.Advanced = 0;
    if (row.Marks == Mark::FirstCallDoubled) Auction.FirstBidNS.By = 'D';
    bool decided = false;
    LateAuctionFrame f(decided);
    LoadLateFrame(f);
    const i32 before = RecordedCallCount();
    late_rounds::LateSecondChain(f);
    const i32 made = RecordedCallCount() - before;
    EXPECT_LE(made, 1) << "at most one call a turn";
    if (made == 1) {
        // A turn handed to the takeout-double rebid decider ends with its
        // call; the chain's own flag stays clear.
        if (!decided && f.ReturnNow) return "handed over: " + LastCallText();
        EXPECT_TRUE(decided);
        return LastCallText();
    }
    if (decided && PassChosenF) return "P";
    EXPECT_FALSE(decided) << "decided without a call or a pass";
    return f.ReturnNow ? "ended" : "";
}

class LateSecondChainGroupsRow : public ::testing::TestWithParam<GroupRow> {};

TEST_P(LateSecondChainGroupsRow, EndsAsItsRowSays)
{
    const GroupRow& row = GetParam();
    PrefsRestore restore;
    DruryBidder = ' ';
    const i32 devSuit = DevSuit;
    EXPECT_EQ(RunChain(row), row.Expected);
    DevSuit = devSuit;
    DruryBidder = ' ';
    SideDblF = false;
}

// East's 1NT, partner's 2C defence in the pass-out seat; South to act
// after partner's 4H.
const std::vector<std::string> kDefence = {"P", "1N", "P", "P", "2C", "P", "2D", "P", "2H", "P", "3H", "P", "4H", "P"};

// East's 1NT doubled by us, partner's relay, our diamonds, partner's hearts.
const std::vector<std::string> kDontDouble = {"P", "1N", "X", "P", "2C", "P", "2D", "P", "2H", "P"};

const GroupRow kDefenceRows[] = {
    {"Cappelletti continues with a pass", {"Q32.K854.Q32.J32", kDefence, {{"CappellettiF", 1}}}, Mark::None, "P"},
    {"DONT continues with a pass", {"Q32.K854.Q32.J32", kDefence, {{"D_O_N_TF", 1}}}, Mark::None, "P"},
    {"Landy names no strain: a pass, not an empty bid",
     {"Q32.K854.Q32.J32", kDefence, {{"LandyF", 1}}},
     Mark::None,
     "P"},
    {"sixteen after our DONT double raise partner's hearts",
     {"AQ3.K32.5.AKJ832", kDontDouble, {{"D_O_N_TF", 1}}, 'h'},
     Mark::FirstCallDoubled,
     "3H"},
    {"a first call that was no double: no raise",
     {"AQ3.K32.5.AKJ832", kDontDouble, {{"D_O_N_TF", 1}}, 'h'},
     Mark::None,
     ""},
    {"fifteen do not raise", {"AQ3.K32.5.AKJ832", kDontDouble, {{"D_O_N_TF", 1}}, 'h', 15}, Mark::FirstCallDoubled, ""},
    {"without DONT: no raise", {"AQ3.K32.5.AKJ832", kDontDouble, {}, 'h'}, Mark::FirstCallDoubled, ""},
    {"with no defence on the group stands aside", {"Q32.K854.Q32.J32", kDefence}, Mark::None, ""},
};
INSTANTIATE_TEST_SUITE_P(LateSecondChainGroupsNotrumpDefence, LateSecondChainGroupsRow,
                         ::testing::ValuesIn(kDefenceRows), RowName);

// 1D 1H 2H 3C 3H: our hearts raised, our help-suit try in clubs, partner's
// stop at three.
const std::vector<std::string> kHelpSuit = {"1D", "P", "1H", "P", "2H", "P", "3C", "P", "3H", "P"};

const GroupRow kHelpSuitRows[] = {
    {"six losers after the minor try pass", {"A2.KQ754.K432.32", kHelpSuit, {{"HelpSuitGF", 1}}, 'h'}, Mark::None, "P"},
    {"five losers, a jack-high five-card suit beside the hearts: pass",
     {"J8765.AKQ54.K.2", kHelpSuit, {{"HelpSuitGF", 1}}, 'h'},
     Mark::None,
     "P"},
    {"the same suit headed by the queen: nothing decided",
     {"Q8765.AKQ54.K.2", kHelpSuit, {{"HelpSuitGF", 1}}, 'h'},
     Mark::None,
     ""},
    {"without help-suit tries the group stands aside", {"A2.KQ754.K432.32", kHelpSuit, {}, 'h'}, Mark::None, ""},
    // No unbid five-card suit: the missing suit is no weak suit to pass on.
    {"no unbid five-card suit and strong hearts: nothing decided",
     {"A2.AKQ54.K.Q8765", kHelpSuit, {{"HelpSuitGF", 1}}, 'h'},
     Mark::None,
     ""},
};
INSTANTIATE_TEST_SUITE_P(LateSecondChainGroupsHelpSuitTry, LateSecondChainGroupsRow, ::testing::ValuesIn(kHelpSuitRows),
                         RowName);

// P P 1S P 2C(Drury) P 2S P 3S? North is the Drury bidder, to act.
const std::vector<std::string> kDrury = {"P", "P", "1S", "P", "2C", "P", "2D", "P", "2S", "P", "3S", "P"};

const std::vector<std::string> kDruryClubs = {"P", "P", "1S", "P", "2C", "P", "2D", "P", "2S", "P", "3C", "P"};

const GroupRow kDruryRows[] = {
    {"opener's return to our suit: the continuation passes",
     {"KJ4.Q83.A32.KJ32", kDrury, {}, 's'},
     Mark::SeatBidDrury,
     "P"},
    {"opener's new suit, nothing in it: game in opener's suit",
     {"KJ4.Q83.432.AKJ2", kDruryClubs, {}, 's'},
     Mark::SeatBidDrury,
     "4S"},
    {"opener's new suit, a high card in it: opener's suit cheapest",
     {"KJ4.Q83.AJ2.K432", kDruryClubs, {}, 's'},
     Mark::SeatBidDrury,
     "3S"},
    {"a seat that did not bid Drury stands aside", {"KJ4.Q83.432.AKJ2", kDruryClubs, {}, 's'}, Mark::None, ""},
    {"without the convention the group stands aside",
     {"KJ4.Q83.432.AKJ2", kDruryClubs, {{"DruryF", 0}}, 's'},
     Mark::SeatBidDrury,
     ""},
};
INSTANTIATE_TEST_SUITE_P(LateSecondChainGroupsDrury, LateSecondChainGroupsRow, ::testing::ValuesIn(kDruryRows),
                         RowName);

// 1D 1S 2S 3D 3S: our spades rebid, then a return to partner's diamonds,
// and partner's raise of our spades at three.
const std::vector<std::string> kAgreedMajor = {"1D", "P", "1S", "P", "2S", "P", "3D", "P", "3S", "P"};

// 1H 1S 4S: partner's raise to game in our spades.
const std::vector<std::string> kMajorRaised = {"1H", "P", "1S", "P", "4S", "P"};

const GroupRow kAgreedMajorRows[] = {
    {"fifteen bid game in the major", {"KQJ54.A3.Q2.KJ32", kAgreedMajor, {}, 's', 15}, Mark::None, "4S"},
    {"a minimum passes the major", {"KQJ54.A3.Q2.KJ32", kAgreedMajor, {}, 's', 11}, Mark::None, "P"},
    {"between the two nothing is decided here", {"KQJ54.A3.Q2.KJ32", kAgreedMajor, {}, 's', 14}, Mark::None, ""},
    {"nineteen and a developing suit: the advanced player asks for aces",
     {"AKQ54.K2.AQ3.K32", kMajorRaised, {{"GerberF", 0}}, 's'},
     Mark::AdvancedDevSuit,
     "4N"},
    {"no developing suit: no ace ask", {"AKQ54.K2.AQ3.K32", kMajorRaised, {{"GerberF", 0}}, 's'}, Mark::Advanced, ""},
    {"with Gerber on, four of the major is no place to ask",
     {"AKQ54.K2.AQ3.K32", kMajorRaised, {}, 's'},
     Mark::AdvancedDevSuit,
     ""},
    {"eighteen and no short suit: no ace ask",
     {"AKQ54.K2.AQ3.K32", kMajorRaised, {{"GerberF", 0}}, 's', 18},
     Mark::AdvancedDevSuit,
     ""},
    {"below the advanced level: no ace ask",
     {"AKQ54.K2.AQ3.K32", kMajorRaised, {{"GerberF", 0}}, 's'},
     Mark::DevSuitOnly,
     ""},
};
INSTANTIATE_TEST_SUITE_P(LateSecondChainGroupsAgreedMajor, LateSecondChainGroupsRow,
                         ::testing::ValuesIn(kAgreedMajorRows), RowName);

// East's 1D, our takeout double, partner's hearts raised and raised again.
const std::vector<std::string> kTakeout = {"P", "1D", "X", "P", "1H", "P", "2H", "P", "3H", "P"};

// Partner's 4NT over our raise.
const std::vector<std::string> kTakeoutAsk = {"P", "1D", "X", "P", "1H", "P", "2H", "P", "4N", "P"};
// Our fifth call: partner, a passed hand, has gone on to 4H after West's 1S.
const std::vector<std::string> kTakeoutFive = {"P", "1D", "X", "1S", "P", "P",  "2H",
                                               "P", "3H", "P", "3S", "P", "4H", "P"};
// East's fifth call, West's 4H: the doubler's partner has not passed.
const std::vector<std::string> kTakeoutFiveEast = {"1D", "X", "P",  "1H", "2D", "2H", "3D",
                                                   "P",  "P", "3H", "P",  "4H", "P"};
// Our fifth call: partner has doubled West's 5D for penalty.
const std::vector<std::string> kTakeoutFivePen = {"P", "1D", "X", "1S", "P",  "P", "2H",
                                                  "P", "3H", "P", "4H", "5D", "X", "P"};

const GroupRow kTakeoutRows[] = {
    {"once the doubling side is in, the turn ends here without a call",
     {"KQ32.A3.Q2.KJ32", kTakeout, {}, 'h'},
     Mark::SideDoubling,
     "ended"},
    {"without the doubling sequence the group stands aside", {"KQ32.A3.Q2.KJ32", kTakeout, {}, 'h'}, Mark::None, ""},
    {"a side that made no takeout double stands aside",
     {"A2.KQ754.K432.32", kHelpSuit, {}, 'h'},
     Mark::SideDoubling,
     ""},
    {"partner's 4NT is answered by aces: one ace", {"KQ32.A3.Q2.KJ32", kTakeoutAsk, {}, 'h'}, Mark::SideDoubling, "5D"},
    {"with modern responses the 4NT is not answered here",
     {"KQ32.A3.Q2.KJ32", kTakeoutAsk, {{"ModernTkOutResponseF", 1}}, 'h'},
     Mark::SideDoubling,
     "ended"},
    {"the passed partner's contract in our suit is passed",
     {"KQ32.A3.Q2.KJ32", kTakeoutFive, {}, 'h'},
     Mark::SideDoubling,
     "P"},
    {"a partner who has not passed keeps the contract open",
     {"KQ32.A3.Q2.KJ32", kTakeoutFiveEast, {}, 'h'},
     Mark::SideDoubling,
     "handed over: P"},
    {"twenty-two points do not pass the passed partner's contract",
     {"KQ32.A3.Q2.KJ32", kTakeoutFive, {}, 'h', 22},
     Mark::SideDoubling,
     "handed over: P"},
    {"partner's penalty double is passed", {"KQ32.A3.Q2.KJ32", kTakeoutFivePen}, Mark::SideDoubling, "P"},
    {"twenty-two points do not pass partner's penalty double",
     {"KQ32.A3.Q2.KJ32", kTakeoutFivePen, {}, 'b', 22},
     Mark::SideDoubling,
     "handed over: P"},
};
INSTANTIATE_TEST_SUITE_P(LateSecondChainGroupsTakeoutDoubler, LateSecondChainGroupsRow,
                         ::testing::ValuesIn(kTakeoutRows), RowName);

} // namespace
