// Opener's third call after partner's forcing 1NT, called as the round-four
// extra decider calls it: North opened, partner answered 1NT and made the
// side's last call; the side's marks as the row gives them. The outcome is
// the call the caller then makes ("3H"), a pass asked for ("pass"), or ""
// when the routine left the turn to the caller with nothing decided.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/late_rounds/entries.h"
#include "core/auction_record.h"
#include "core/calls.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/openers_third_call_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct ForcingNTRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    const char* Expected;
    SideMarks Marks{};
    bool CueBidMark = false;    // the side has cue-bid
    i32 AdjustedPoints = -1;    // -1: as the hand counts them
};

void PrintTo(const ForcingNTRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<ForcingNTRow>;

struct Outcome {
    bool Decided = false, PassWanted = false;
    WideChar Strain = 'b';
    std::string Call;
    i32 CallsMade = 0;  // calls the routine made itself
};

Outcome RunThirdCall(const ForcingNTRow& row)
{
    SetUpOpenersThirdCall(row.Hand, row.Calls, {{"Forcing1NTF", 1}}, row.Marks);
    if (row.CueBidMark) MarkSideCueBid();
    if (row.AdjustedPoints >= 0) AdjPts = row.AdjustedPoints;
    // The suits the side has shown, as the earlier rounds' rules leave them
    // marked.
    MarkSuitsShownBySide();
    Outcome o;
    const i32 before = RecordedCallCount();
    ForcingNTThirdCall(o.Decided, o.PassWanted, o.Strain);
    o.CallsMade = RecordedCallCount() - before;
    if (o.PassWanted) {
        o.Call = "pass";
    } else if (NamesABidStrain(o.Strain)) {
        // The caller's bid.
        MakeBid(o.Strain);
        if (RecordedCallCount() == before + 1) o.Call = LastCallText();
    }
    return o;
}

class ForcingNTThirdCallRows : public ::testing::TestWithParam<ForcingNTRow> {};

TEST_P(ForcingNTThirdCallRows, ChoosesAsItsRuleSays)
{
    const ForcingNTRow& row = GetParam();
    const Outcome o = RunThirdCall(row);
    EXPECT_EQ(o.Call, row.Expected) << row.Name;
    EXPECT_EQ(o.CallsMade, 0) << "the routine makes no call itself";
    if (!o.PassWanted && !o.Call.empty()) {
        EXPECT_TRUE(o.Decided);
    }
}

// 1S - 1NT - 2H - 2S.
const std::vector<std::string> kSpadePreference = {"1S", "P", "1N", "P", "2H", "P", "2S", "P"};

const ForcingNTRow kPreferenceRows[] = {
    {"five hearts and five spades: hearts", "AK432.AQ432.2.32", kSpadePreference, "3H"},
    {"six spades and four hearts without slam values: spades", "AKJ432.KQ32.2.32", kSpadePreference, "3S"},
    {"five spades, four hearts and a minimum: pass", "AK432.KJ32.32.Q2", kSpadePreference, "pass"},
};
INSTANTIATE_TEST_SUITE_P(SpadesHeartsSpades, ForcingNTThirdCallRows, ::testing::ValuesIn(kPreferenceRows), RowName);

// 1S - 1NT - 2C - 2H; 1H - 1NT - 2C - 2S; 1S - 1NT - 2C - 2D; 1S - 1NT - 2D - 2S.
const std::vector<std::string> kHeartsOverClubs = {"1S", "P", "1N", "P", "2C", "P", "2H", "P"};
const std::vector<std::string> kSpadesOverClubs = {"1H", "P", "1N", "P", "2C", "P", "2S", "P"};
const std::vector<std::string> kDiamondsOverClubs = {"1S", "P", "1N", "P", "2C", "P", "2D", "P"};
const std::vector<std::string> kSpadesOverDiamonds = {"1S", "P", "1N", "P", "2D", "P", "2S", "P"};

const ForcingNTRow kNewSuitRows[] = {
    {"three hearts and 16 raise partner's hearts", "AK432.K32.AQ32.2", kHeartsOverClubs, "3H", {}, false, 16},
    {"with 19 the raise jumps to game", "AK432.K32.AQ32.2", kHeartsOverClubs, "4H", {}, false, 19},
    {"a singleton in partner's spades goes back to our hearts", "2.AK432.KQ32.432", kSpadesOverClubs, "3H"},
    {"a 5-4-2-2 minimum with the diamonds open rebids the clubs", "32.AK432.KQ32.43", kSpadesOverClubs, "3C"},
    {"a balanced minimum with diamonds stopped bids notrump", "32.AK432.KQ3.Q32", kSpadesOverClubs, "2N"},
    {"16 HCP with the hearts stopped bid notrump", "AK432.K32.AQ32.2", kDiamondsOverClubs, "2N"},
    {"19 HCP jump to 3NT", "AK432.KQ2.AQ32.A", kDiamondsOverClubs, "3N"},
    {"a minimum with nothing to add passes the preference", "KQ432.32.AJ32.32", kSpadesOverDiamonds, "pass"},
};
INSTANTIATE_TEST_SUITE_P(PartnersNewSuit, ForcingNTThirdCallRows, ::testing::ValuesIn(kNewSuitRows), RowName);

// 1S - 1NT - 2C - 2NT.
const std::vector<std::string> kTwoNotrump = {"1S", "P", "1N", "P", "2C", "P", "2N", "P"};

const ForcingNTRow kOpenerRows[] = {
    {"a 5-3-3-2 fifteen over partner's 2NT bids 3NT", "AK432.K32.KQ2.32", kTwoNotrump, "3N"},
    {"a 5-4-2-2 fifteen with a good suit rebids it", "AKJ32.Q2.KQ32.32", kTwoNotrump, "3S"},
};
INSTANTIATE_TEST_SUITE_P(OpenerOverTwoNotrump, ForcingNTThirdCallRows, ::testing::ValuesIn(kOpenerRows), RowName);

// Our jump shift to 3D, partner's 3S.
const std::vector<std::string> kOwnJumpShift = {"1S", "P", "1N", "P", "3DJ", "P", "3S", "P"};

const ForcingNTRow kJumpRows[] = {
    {"after our own jump shift nothing is decided", "AKQ32.2.AKJ32.32", kOwnJumpShift, ""},
    {"a major agreed, 18 HCP and a singleton: the singleton's strain", "AKQ32.A2.AKJ32.2", kSpadePreference, "3D",
     {.Agreed = 's'}},
    {"with the side's cue-bid flag: the next cue bid", "AKQ32.A32.K32.32", kSpadePreference, "3H",
     {.Agreed = 's'}, true},
};
INSTANTIATE_TEST_SUITE_P(JumpsAndCueBids, ForcingNTThirdCallRows, ::testing::ValuesIn(kJumpRows), RowName);

} // namespace
