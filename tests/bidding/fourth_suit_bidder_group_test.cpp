// The fourth-suit bidder's rule groups of the late-auction decider, run on
// the decider's working values as its entry loads them: the row gives
// North's hand (spades, hearts, clubs, diamonds), the auction from South's
// deal (North made the side's fourth-suit call), what the side's earlier
// call makers recorded, and North's call ("P" when the group chose a pass).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "bidding/late_rounds/fourth_suit_steps.h"
#include "bidding/late_rounds/late_auction_frame.h"
#include "bidding/common/hand_tests.h"
#include "bidding/slam/entries.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;
using kestrix::late_rounds::FourthSuitBidderGroup;
using kestrix::late_rounds::LateAuctionFrame;

namespace {

struct FourthSuitRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    const char* Expected;
    WideChar Agreed = 'b';  // the side's agreed suit before North's call
    std::vector<ConvSetting> Convs = {};
    bool SideFlag = false;  // the side's game-force mark
};

void PrintTo(const FourthSuitRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const std::vector<ConvSetting> kDefaults = {{"T12_14", 0}, {"T15_17", 1},     {"T16_18", 0}, {"BlackWoodF", 1},
                                            {"GerberF", 0}, {"ACOLF", 0},     {"Forcing1NTF", 0}};

// Sets the deal up for North to act after the row's auction.
void SetUpNorth(const FourthSuitRow& row)
{
    ResetDoubleState();
    SetConvs(kDefaults);
    SetConvs(row.Convs);
    FreshDeal(3);
    SetDealtHandSHCD(1, row.Hand);
    BuildPointTable();
    ScriptLongAuction(row.Calls);
    ActAs(1);
    if (row.Agreed != 'b') SetSideAgreedSuit(row.Agreed);
    if (row.SideFlag) SetSideFlag(true);
    FourthSuitBidder = BidLetter;
}

// Runs the group as the decider does and returns North's call: the call
// it made, "P" for a chosen pass, "" when it decided nothing.
std::string NorthsCall(LateAuctionFrame& f)
{
    LoadLateAuctionFrame(f);
    const i32 before = RecordedCallCount();
    FourthSuitBidderGroup(f);
    const i32 made = RecordedCallCount() - before;
    EXPECT_LE(made, 1) << "one call a turn";
    if (made == 1) {
        EXPECT_TRUE(f.Decided);
        return LastCallText();
    }
    if (f.Decided && PassChosenF) return "P";
    EXPECT_FALSE(f.Decided) << "decided with no call and no pass";
    return "";
}

std::string Diagnose()
{
    return " (HCP " + std::to_string(HCP) + ", total " + std::to_string(TotalPts) + ", adjusted " +
           std::to_string(AdjPts) + ")";
}

class FourthSuitBidderRows : public ::testing::TestWithParam<FourthSuitRow> {};

TEST_P(FourthSuitBidderRows, MakesTheCallItsRowSays)
{
    const FourthSuitRow& row = GetParam();
    PrefsRestore restore;
    SetUpNorth(row);
    bool decided = false;
    LateAuctionFrame f(decided);
    EXPECT_EQ(NorthsCall(f), row.Expected) << row.Name << Diagnose();
    EXPECT_TRUE(decided) << "the group always ends the call";
}

const auto RowName = RowNameOf<FourthSuitRow>;

// 1C 1H 1S, our fourth suit 2D, partner's 2NT.
const std::vector<std::string> kTwoNotrump = {"1C", "P", "1H", "P", "1S", "P", "2D", "P", "2N", "P"};
// The same with partner's 2NT a jump shift.
const std::vector<std::string> kTwoNotrumpJump = {"1C", "P", "1H", "P", "1S", "P", "2D", "P", "2NJ", "P"};
// 1H 1S 2C, our fourth suit 2D, partner's 2NT.
const std::vector<std::string> kHeartsTwoNotrump = {"1H", "P", "1S", "P", "2C", "P", "2D", "P", "2N", "P"};
// The same, partner raises hearts to three.
const std::vector<std::string> kHeartRaise = {"1C", "P", "1H", "P", "1S", "P", "2D", "P", "3H", "P"};
// The same, partner's jump shift to three hearts.
const std::vector<std::string> kHeartJumpRaise = {"1C", "P", "1H", "P", "1S", "P", "2D", "P", "3HJ", "P"};
// 1H 1S 2C, our fourth suit 2D, partner raises clubs to three.
const std::vector<std::string> kClubRaise = {"1H", "P", "1S", "P", "2C", "P", "2D", "P", "3C", "P"};
// 1D 1H 1S, our fourth suit 2C, partner's diamonds again.
const std::vector<std::string> kDiamondsAgain = {"1D", "P", "1H", "P", "1S", "P", "2C", "P", "2D", "P"};
// 1H 1S 2C, our fourth suit 2D, partner's hearts again.
const std::vector<std::string> kHeartsAgain = {"1H", "P", "1S", "P", "2C", "P", "2D", "P", "2H", "P"};
// 1C 1H 1S, our fourth suit 2D, partner's spades again.
const std::vector<std::string> kSpadesAgain = {"1C", "P", "1H", "P", "1S", "P", "2D", "P", "2S", "P"};
// 1C 1H 1S, our fourth suit 2D, partner's 3NT.
const std::vector<std::string> kThreeNotrump = {"1C", "P", "1H", "P", "1S", "P", "2D", "P", "3N", "P"};

const FourthSuitRow kAgreedAndNotrumpRows[] = {
    {"agreed major below game with nothing better: game in it", "K2.KJ543.Q32.A32", kHeartRaise, "4H", 'h'},
    {"agreed minor below game with nothing better: game at five", "AQ543.K2.J432.K2", kClubRaise, "5C", 'c'},
    {"a weak hand with the fit passes below game", "32.KJ543.Q32.J32", kHeartRaise, "P", 'h'},
    {"partner's jump shift with 13 points: six of the agreed suit at once", "K2.KJ543.Q32.A32", kHeartJumpRaise, "6H",
     'h'},
    {"balanced over 2NT with a club fit: 3NT", "AQ32.KJ54.Q2.K32", kTwoNotrump, "3N"},
    {"19 points with every suit stopped: 4NT", "AK32.KQ54.A2.K32", kTwoNotrump, "4N"},
    {"20 points or more with every suit stopped: 6NT", "AK32.KQ54.A2.KQ2", kTwoNotrump, "6N"},
    {"a seven-card suit with a void over partner's 2NT: four of it", ".AKQJ7654.32.K32", kTwoNotrump, "4H"},
    {"the same with 16 points: the long suit at the cheapest level", ".AKQJ7654.A2.K32", kTwoNotrump, "3H"},
    {"after partner's jump to 2NT the long suit keeps the grand-slam level", ".AKQJ7654.A2.K32", kTwoNotrumpJump, "7H"},
    {"three hearts headed by the king over partner's 2NT: game in partner's hearts", "AQ54.K32.K32.Q32",
     kHeartsTwoNotrump, "4H"},
};
INSTANTIATE_TEST_SUITE_P(AgreedAndNotrump, FourthSuitBidderRows, ::testing::ValuesIn(kAgreedAndNotrumpRows), RowName);

const FourthSuitRow kPartnerSuitRows[] = {
    {"balanced 4-4-3-2 over partner's repeated minor: 3NT", "K32.AQ54.KJ32.Q2", kDiamondsAgain, "3N"},
    {"a minimum over partner's repeated minor passes", "K32.AQ54.J432.Q2", kDiamondsAgain, "P"},
    {"three cards of partner's repeated major: the raise", "AQ543.K32.32.Q32", kHeartsAgain, "3H"},
    {"the raise with slam values and two aces becomes the ace ask", "AKQ54.K32.A2.KQ2", kHeartsAgain, "4N"},
    {"three suits stopped, partner's preference for the third-bid clubs: 3NT", "AQ543.5.K432.K32", kHeartsAgain, "3N"},
};
INSTANTIATE_TEST_SUITE_P(PartnerSuits, FourthSuitBidderRows, ::testing::ValuesIn(kPartnerSuitRows), RowName);

const FourthSuitRow kPreferenceRows[] = {
    {"four spades and 13 points: the jump to game in partner's spades", "KJ32.AQ54.32.K32", kSpadesAgain, "4S"},
    {"four spades and 17 points, no shortness: spades at the cheapest level", "KJ32.AQ54.A2.K32", kSpadesAgain, "3S"},
    {"four spades with a singleton and two aces: the ace ask", "KJ32.AQ543.A.K32", kSpadesAgain, "4N"},
};
INSTANTIATE_TEST_SUITE_P(Preference, FourthSuitBidderRows, ::testing::ValuesIn(kPreferenceRows), RowName);

const FourthSuitRow kSlamTryRows[] = {
    {"one heart, 12 points, three small clubs, no long suit: the pass", "AQ543.5.432.AQ32", kHeartsAgain, "P"},
    {"one heart, 13 points or more and the fourth suit stopped: notrump", "AQ543.5.432.AKJ2", kHeartsAgain, "2N"},
    {"a long suit headed by the ace with shortness over partner's 3NT: Gerber", "2.AKJ8765.A2.K32", kThreeNotrump,
     "4C"},
};
INSTANTIATE_TEST_SUITE_P(SlamTriesAndClose, FourthSuitBidderRows, ::testing::ValuesIn(kSlamTryRows), RowName);

// The group is the fourth-suit bidder's own: for partner of that seat it
// decides nothing and makes no call.
TEST(FourthSuitBidderGroupEntry, StandsAsideForAnyOtherSeat)
{
    PrefsRestore restore;
    const FourthSuitRow row{"", "K2.KJ543.Q32.A32", kHeartRaise, "", 'h'};
    SetUpNorth(row);
    FourthSuitBidder = PartnerLetter();
    bool decided = false;
    LateAuctionFrame f(decided);
    EXPECT_EQ(NorthsCall(f), "");
    EXPECT_FALSE(decided);
}

// Over partner's repeated first suit the pass clears the agreed suit that
// the preference tests may have recorded on the way (one is recorded here
// after the entry loads, as such a test would).
TEST(FourthSuitBidderGroupEntry, ThePassOverPartnersRepeatedSuitLeavesNoAgreedSuit)
{
    PrefsRestore restore;
    const FourthSuitRow row{"", "AQ543.5.432.AQ32", kHeartsAgain, "P"};
    SetUpNorth(row);
    bool decided = false;
    LateAuctionFrame f(decided);
    LoadLateAuctionFrame(f);
    SetSideAgreedSuit('s');
    const i32 before = RecordedCallCount();
    FourthSuitBidderGroup(f);
    EXPECT_EQ(RecordedCallCount(), before) << "the pass is left to the decider's exit";
    EXPECT_TRUE(decided);
    EXPECT_TRUE(PassChosenF);
    EXPECT_EQ(SideAgreedSuit(), 'b');
}

// A jump the rules reckon from the contract can pass seven, and a picker
// can name no strain: neither is a bid, so the seat passes and no call
// leaves the group unmade or illegal.
TEST(FourthSuitBidderGroupEntry, ABidAboveSevenOrWithNoStrainIsAPass)
{
    PrefsRestore restore;
    const FourthSuitRow row{"", "K2.KJ543.Q32.A32", kHeartRaise, "", 'h'};
    for (const auto& [level, strain] : {std::pair<WideChar, WideChar>{'8', 's'}, {'1', 'b'}, {'3', ' '}}) {
        SetUpNorth(row);
        bool decided = false;
        LateAuctionFrame f(decided);
        LoadLateAuctionFrame(f);
        const TCallRec contract = CurrentContract();
        const i32 before = RecordedCallCount();
        late_rounds::FourthSuitBidAt(f, level, strain);
        EXPECT_EQ(RecordedCallCount(), before) << level << strain;
        EXPECT_TRUE(decided && PassChosenF) << level << strain;
        EXPECT_EQ(CurrentContract().Level, contract.Level);
        EXPECT_EQ(CurrentContract().Strain, contract.Strain);
    }
    // A legal bid still stands.
    SetUpNorth(row);
    bool decided = false;
    LateAuctionFrame f(decided);
    LoadLateAuctionFrame(f);
    late_rounds::FourthSuitBidAt(f, '7', 'h');
    EXPECT_EQ(LastCallText(), "7H");
}

} // namespace
