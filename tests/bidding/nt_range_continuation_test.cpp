// The later call of a notrump-opened side for the hands the notrump-range
// rules leave to their continuation: weak hands that show a long suit or
// pass, hands at their range's floor that try for slam, jump in a major
// or settle in notrump, and the passes over the opponents' contracts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/notrump/notrump_range_rules.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct ContinuationRow {
    const char* Name;
    std::vector<std::string> Calls;  // from North
    const char* Hand;                // the seat to act after the calls
    i32 NotrumpLevel;                // the level of the notrump bid being continued
    std::vector<ConvSetting> Settings;
    const char* Expected;  // "" when the rules ask for a pass and make no call
};

void Defaults(const std::vector<ConvSetting>& settings)
{
    Prefs = TPrefsRec{};
    ConvCards = Prefs;
    SetConvs(settings);
}

// Runs the notrump-range rules for the seat to act; returns its call, ""
// when it made none, and whether it asked for a pass.
std::string RunRow(const ContinuationRow& row, bool& passWanted)
{
    Defaults(row.Settings);
    SetUpTurn(row.Hand, kNorth, row.Calls);
    NTLevel = row.NotrumpLevel;
    const std::size_t before = AuctionCalls.size();
    passWanted = false;
    NTRangeRules(passWanted);
    return AuctionCalls.size() == before ? std::string() : LastCallText();
}

const auto RowName = RowNameOf<ContinuationRow>;

class NotrumpRangeContinuation : public ::testing::TestWithParam<ContinuationRow> {};

TEST_P(NotrumpRangeContinuation, MakesTheExpectedCall)
{
    PrefsRestore keep;
    const ContinuationRow& row = GetParam();
    bool passWanted = false;
    const std::string call = RunRow(row, passWanted);
    SCOPED_TRACE("hcp " + std::to_string(HCP) + ", total points " + std::to_string(TotalPts));
    const std::string expected = row.Expected;
    if (expected.empty()) {
        EXPECT_TRUE(passWanted);
        EXPECT_EQ(call, "");
    } else {
        EXPECT_FALSE(passWanted);
        EXPECT_EQ(call, expected);
    }
}

// North opened 1NT, South asked with 2C and North denied a major.
const std::vector<std::string> kStaymanDenied = {"1N", "P", "2C", "P", "2D", "P"};
// The same with West competing in hearts over the denial.
const std::vector<std::string> kDenialOvercalled = {"1N", "P", "2C", "P", "2D", "2H"};

INSTANTIATE_TEST_SUITE_P(
    Rows, NotrumpRangeContinuation,
    ::testing::Values(
        // Weak hands, below the range's floor.
        ContinuationRow{"weak six card major shown at the two level", kStaymanDenied, "KJ9876.Q32.32.32", 1, {}, "2S"},
        ContinuationRow{"five five majors with equal honours bid spades", kStaymanDenied, "Q9876.Q9876.Q3.J", 1, {}, "2S"},
        ContinuationRow{"five five majors with better hearts bid hearts", kStaymanDenied, "Q9876.K9876.Q3.2", 1, {}, "2H"},
        ContinuationRow{"long clubs and a singleton over 2NT and a diamond denial go to five clubs",
                        {"2N", "P", "3C", "P", "3D", "P"}, "32.3.KQJ9832.Q32", 2, {}, "5C"},
        ContinuationRow{"weak hand passes partners notrump game itself",
                        {"1N", "P", "2C", "P", "3N", "P"}, "Q9843.J32.932.32", 1, {}, "P"},
        ContinuationRow{"four four majors with a void bid hearts with transfers on", {"1N", "P", "2C", "P", "2D", "2S"},
                        "KJ854.KJ84.9853.", 1, {}, "3H"},
        ContinuationRow{"four four majors with a void bid notrump with transfers off",
                        {"1N", "P", "2C", "P", "2D", "2S"}, "KJ854.KJ84.9853.", 1, {{"JTBF", 0}}, "2N"},
        ContinuationRow{"no stopper in their hearts passes", kDenialOvercalled, "KJ84.932.98542.3", 1, {}, "P"},
        ContinuationRow{"their contract stopped but not the overcalled suit passes", {"1N", "2C", "P", "2D"},
                        "KJ84.9832.932.A3", 1, {}, "P"},
        ContinuationRow{"a heart stopper bids notrump", kDenialOvercalled, "KJ84.K32.98542.3", 1, {}, "2N"},
        ContinuationRow{"their notrump contract counts as not stopped", {"1C", "1N"}, "KJ84.K32.9854.J3", 0, {},
                        "P"},
        // At or above the floor.
        ContinuationRow{"floor hand passes over partners notrump game by request", {"1N", "P", "2C", "P", "3N", "P"},
                        "KQ843.K32.Q32.32", 1, {}, ""},
        ContinuationRow{"floor hand leaves their notrump game to a pass by request", {"1N", "P", "2C", "P", "2D", "3N"},
                        "KJ84.K932.Q9.932", 1, {}, ""},
        ContinuationRow{"five spades four hearts jump in spades", kStaymanDenied, "KQ987.KJ54.32.54", 1, {}, "3S"},
        ContinuationRow{"five weak spades four hearts jump in spades", kStaymanDenied, "J9874.AK54.K2.54", 1, {}, "3S"},
        ContinuationRow{"balanced minimum settles in two notrump", kStaymanDenied, "KJ84.K932.Q9.932", 1, {}, "2N"},
        ContinuationRow{"balanced values bid notrump game", kStaymanDenied, "KJ84.K932.Q9.Q32", 1, {}, "3N"},
        ContinuationRow{"strong unbalanced hand bids four notrump", kStaymanDenied, "AK84.KQ32.Q92.K3", 1, {}, "4N"},
        ContinuationRow{"six weak spades with values jump in spades", kStaymanDenied, "J98765.A2.K32.K3", 1, {}, "3S"},
        ContinuationRow{"their four diamonds over partners pass is left to a pass by request",
                        {"1N", "P", "2C", "4D", "P", "P"}, "KJ84.K932.Q9.932", 1, {}, ""},
        ContinuationRow{"strong hand over notrump game switches to Gerber", {"1N", "P", "2C", "P", "3N", "P"},
                        "AK84.KQ32.Q92.K3", 1, {}, "4C"},
        ContinuationRow{"opener with five four shape tries five notrump",
                        {"1N", "P", "2C", "P", "2D", "P", "3N", "P"}, "AKT98.AQ93.K32.2", 1, {}, "5N"}),
    RowName);

// The five-notrump try is booked as the side's sixth bid, not its fourth.
TEST(NotrumpRangeFloor, FiveNotrumpTryIsBookedAsTheSixthBid)
{
    PrefsRestore keep;
    const ContinuationRow row{"", {"1N", "P", "2C", "P", "2D", "P", "3N", "P"}, "AKT98.AQ93.K32.2", 1, {}, "5N"};
    bool passWanted = false;
    ASSERT_EQ(RunRow(row, passWanted), "5N");
    TCallRec sixth = kEmptyCall;
    SideSixthBid(sixth);
    EXPECT_EQ(sixth.Level, '5');
    EXPECT_EQ(sixth.Strain, 't');
    TCallRec fourth = kEmptyCall;
    SideFourthBid(fourth);
    EXPECT_EQ(fourth.Level, '3');
}

// A sixth bid already booked stays as it was.
TEST(NotrumpRangeFloor, FiveNotrumpTryKeepsAnEarlierSixthBid)
{
    PrefsRestore keep;
    Defaults({});
    SetUpTurn("AKT98.AQ93.K32.2", kNorth, {"1N", "P", "2C", "P", "2D", "P", "3N", "P"});
    NTLevel = 1;
    StoreSideSixthBid();  // books the 3NT contract
    bool passWanted = false;
    NTRangeRules(passWanted);
    ASSERT_EQ(LastCallText(), "5N");
    TCallRec sixth = kEmptyCall;
    SideSixthBid(sixth);
    EXPECT_EQ(sixth.Level, '3');
    EXPECT_EQ(sixth.Strain, 't');
}

} // namespace

// Over partner's 2NT opening and its three-level major, a five-card suit with
// a singleton jumps to game in the suit when its second card is the jack or
// better; with the ten there it settles in notrump.
TEST(NotrumpRangeLongMajorJump, NeedsTheJackAsSecondCard)
{
    PrefsRestore keep;
    const std::vector<std::string> calls = {"2N", "P", "3C", "P", "3H", "P"};
    bool passWanted = false;
    EXPECT_EQ(RunRow({"jack second", calls, "KJ862.K73.Q532.4", 2, {}, ""}, passWanted), "4S");
    EXPECT_EQ(RunRow({"ten second", calls, "KT862.K73.Q532.4", 2, {}, ""}, passWanted), "3N");
}
