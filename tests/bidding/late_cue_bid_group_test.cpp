// The late-auction decider's control-bidding group, run as the decider runs
// it: the acting seat's hand and the auction, the working values loaded as
// the decider loads them at entry, the side's cue-bid flag set, then the
// group and the decider's common exit. Each row gives the hand (spades,
// hearts, clubs, diamonds), the dealer and the calls, what the earlier
// rounds recorded (agreed suit, cue-bid suits, other marks), the switches
// changed and the call the seat makes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/bidding_markers.h"
#include "bidding/common/hand_tests.h"
#include "bidding/late_rounds/late_auction_frame.h"
#include "bidding/slam/entries.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"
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
using namespace kestrix::late_rounds;
using namespace kestrix::test;

namespace {

constexpr i32 kNorth = 1, kSouth = 3;

struct CueRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    std::vector<std::string> Calls;
    WideChar Agreed;     // 'b' none
    const char* Cued;    // the suits already cue-bid
    const char* Expected;
    std::vector<ConvSetting> Convs = {};
    void (*Marks)() = nullptr;  // what the earlier rounds' rules marked
};

void PrintTo(const CueRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<CueRow>;

const std::vector<ConvSetting> kDefaults = {{"T12_14", 0},     {"T15_17", 1},    {"T16_18", 0},      {"BlackWoodF", 1},
                                            {"GerberF", 0},    {"ACOLF", 0},     {"LmtRF", 0},       {"RKCF", 0},
                                            {"Jacoby2NT", 0}, {"VelInvMinorR", 0}, {"Forcing1NTF", 0}};

// The decider's common exit: a double or a pass already made stands, a bid
// of the seat's own stands, anything else becomes a pass.
void CommonExit()
{
    const RecordedCall* last = LastRecordedCall();
    if (last && last->By == BidLetter && (last->Level == 'P' || last->Level == 'R' || last->Level == 'D')) return;
    if (!PassChosenF && Auction.Contract.By == BidLetter) return;
    PassBid();
    CountPass();
}

struct GroupRun {
    std::string Call;
    bool Decided = false;
    bool ReturnNow = false;
    i32 Calls = 0;  // calls the turn made
};

GroupRun RunCueGroup(const CueRow& row)
{
    PrefsRestore keepPrefs;
    ResetDoubleState();
    SetConvs(kDefaults);
    SetConvs(row.Convs);
    FreshDeal(row.Dealer);
    const i32 seat = SeatAfter(row.Dealer, row.Calls.size());
    SetDealtHandSHCD(seat, row.Hand);
    BuildPointTable();
    ScriptLongAuction(row.Calls);
    ActAs(seat);
    if (row.Agreed != 'b') SetSideAgreedSuit(row.Agreed);
    MarkSideCueBid();
    for (const char* c = row.Cued; *c; ++c) MarkSuitCueBid(*c);
    if (row.Marks) row.Marks();

    const i32 before = RecordedCallCount();
    bool decided = false;
    LateAuctionFrame f(decided);
    LoadLateAuctionFrame(f);
    LateCueBidGroup(f);
    GroupRun run;
    run.Decided = decided;
    run.ReturnNow = f.ReturnNow;
    if (!f.ReturnNow) CommonExit();
    run.Calls = RecordedCallCount() - before;
    run.Call = run.Calls > 0 ? LastCallText() : "";
    return run;
}

class LateCueGroup : public ::testing::TestWithParam<CueRow> {};

TEST_P(LateCueGroup, MakesTheCallItsRowSays)
{
    const CueRow& row = GetParam();
    const GroupRun run = RunCueGroup(row);
    EXPECT_TRUE(run.Decided) << "the group always decides";
    EXPECT_EQ(run.Calls, 1) << "one call a turn";
    EXPECT_EQ(run.Call, row.Expected) << row.Name << ": " << row.Hand;
}

void StaymanUsed() { MarkStaymanUsed(); }
void JumpRaise() { MarkSideJumpBid(); }
void PartnerSplinteredDiamonds() { SplinterBid = {PartnerLetter(), 'd'}; }
void TwoOverOne() { MarkSideTwoOverOne(); }

// South opens; North makes the side's sixth call.
const std::vector<std::string> kClubsHeartsSpadesPreference = {"1C", "P", "1H", "P", "1S", "P", "2C", "P", "3H", "P"};
const std::vector<std::string> kHeartsRaisedThenFourSpades = {"1C", "P", "1H", "P", "2C", "P", "2H", "P", "3H", "4S"};
const std::vector<std::string> kFourSpadesDoubledByPartner = {"1C", "P", "1H", "P", "2C", "P", "2H", "4S", "X", "P"};
const std::vector<std::string> kTwoNotrumpStaymanGame = {"2N", "P", "3C", "P", "3H", "P", "3S", "P", "4S", "P"};
const std::vector<std::string> kClubsJumpRaisedToFive = {"1C", "P", "3C", "P", "3H", "P", "4D", "P", "5C", "P"};
const std::vector<std::string> kHeartsRaisedToThree = {"1H", "P", "2D", "P", "2H", "P", "2S", "P", "3H", "P"};
const std::vector<std::string> kLimitRaiseSignOff = {"1H", "P", "3H", "P", "3S", "P", "4C", "P", "4H", "P"};
const std::vector<std::string> kSplinterThenGame = {"1S", "P", "3S", "P", "4D", "P", "4H", "P", "4S", "P"};
const std::vector<std::string> kSpadesRaisedBelowGame = {"1S", "P", "2H", "P", "2S", "P", "3C", "P", "3S", "P"};
const std::vector<std::string> kJacobyCuesBackToThree = {"1S", "P", "2N", "P", "3C", "P", "3D", "P", "3S", "P"};
const std::vector<std::string> kStrongClubHearts = {"2C", "P", "2D", "P", "2H", "P", "2S", "P", "3D", "P"};
const std::vector<std::string> kHeartsThenCues = {"1H", "P", "2C", "P", "2H", "P", "3D", "P", "3S", "P"};
const std::vector<std::string> kSpadesTwoOverOneDiamonds = {"1S", "P", "2C", "P", "2D", "P", "2S", "P", "3D", "P"};
const std::vector<std::string> kSpadesClubCue = {"1S", "P", "2C", "P", "2D", "P", "3S", "P", "4C", "P"};
const std::vector<std::string> kClubsSpadesRaised = {"1C", "P", "1H", "P", "1S", "P", "2D", "P", "2S", "P"};
// North opens 1NT and makes the side's seventh call.
const std::vector<std::string> kNotrumpHeartsSignOff = {"1N", "P", "2C", "P", "2H", "P", "3H", "P", "4C", "P", "4H", "P"};
const std::vector<std::string> kNotrumpHeartsCues = {"1N", "P", "2C", "P", "2H", "P", "3H", "P", "3S", "P", "4C", "P"};
const std::vector<std::string> kNotrumpHeartsCueAtFiveDiamonds = {"1N", "P", "2C", "P", "2H", "P", "3H",
                                                                  "P", "4C", "P", "5D", "P"};
const std::vector<std::string> kNotrumpClubsRaised = {"1N", "P", "2C", "P", "2D", "P", "3C", "P", "3D", "P", "4C", "P"};

const CueRow kOpeningRules[] = {
    {"a balanced 13 over partner's three of the agreed major bids notrump", "K43.KQ32.QJ4.A43", kSouth,
     kClubsHeartsSpadesPreference, 'h', "", "3N"},
    {"the opponents' four-level opening is doubled for penalty", "A43.KQ32.K54.Q43", kSouth, kHeartsRaisedThenFourSpades, 'h',
     "", "X"},
    {"partner has doubled their four-level contract: no second double", "A43.KQ32.K54.Q43", kSouth,
     kFourSpadesDoubledByPartner, 'b', "", "P"},
    {"a weak hand after the 2NT opening and Stayman bids notrump", "K432.Q2.J432.432", kSouth, kTwoNotrumpStaymanGame, 'b', "",
     "4N", {}, StaymanUsed},
    {"the strong notrump opener with every suit cued bids the slam", "A43.KQ32.A54.KQ3", kNorth, kNotrumpHeartsSignOff, 'h',
     "shcd", "6H"},
    {"the notrump opener without extra strength passes the sign-off", "A43.KQ32.Q54.KQ3", kNorth, kNotrumpHeartsSignOff, 'h',
     "shcd", "P"},
    {"the notrump opener bids six over partner's cue once every suit is cued", "A43.KQ32.Q54.KQ3", kNorth, kNotrumpHeartsCues,
     'h', "shcd", "6H"},
    {"a king cue below partner's five-level cue gives way to the agreed suit", "AK3.KQ32.KQ4.AQ3", kNorth,
     kNotrumpHeartsCueAtFiveDiamonds, 'h', "shcd", "5H"},
    {"the same with a void in the cue suit: the agreed suit at six", "AKQ2.AKQ32..KQ32", kNorth, kNotrumpHeartsCueAtFiveDiamonds,
     'h', "shcd", "6H"},
    {"the notrump opener with a good hand bids game in the raised minor", "A43.KQ3.Q543.KJ3", kNorth, kNotrumpClubsRaised, 'c',
     "", "5C"},
    {"after the limit raise a hand without an ace to cue passes below game", "KQ3.KJ4.KQ43.KQ3", kSouth, kHeartsRaisedToThree,
     'h', "", "P", {{"LmtRF", 1}}, JumpRaise},
    {"sixteen points and four trumps cue the uncued ace over game", "K43.KQ32.K54.AQ3", kSouth, kLimitRaiseSignOff, 'h', "sc",
     "5D"},
    {"a void outside partner's splinter bids the slam", "KQ43.A432..65432", kSouth, kSplinterThenGame, 's', "h", "6S", {},
     PartnerSplinteredDiamonds},
    {"game reached without an ace to show: pass", "KQ43.A432.43.K32", kSouth, kSplinterThenGame, 's', "h", "P"},
    {"the jump-raised minor at five with the trump ace and no uncued ace passes", "KQ.A43.AK432.432", kSouth,
     kClubsJumpRaisedToFive, 'c', "hdc", "P", {}, JumpRaise},
    {"the same with a strong hand goes to six", "KQ.A43.AKQJ2.Q32", kSouth, kClubsJumpRaisedToFive, 'c', "hdc", "6C", {},
     JumpRaise},
    {"an uncued ace at game without a king cue or a move passes", "KQ43.K432.43.A32", kSouth, kSplinterThenGame, 's', "c", "P"},
    {"three aces after the Jacoby raise ask for aces", "943.A432.A4.A432", kSouth, kJacobyCuesBackToThree, 's', "cd", "4N",
     {{"Jacoby2NT", 1}}},
    {"with an uncued ace and no slam move the agreed suit goes to game", "K43.KQ432.43.A43", kSouth, kSpadesRaisedBelowGame, 's',
     "c", "4S"},
};
INSTANTIATE_TEST_SUITE_P(OpeningRules, LateCueGroup, ::testing::ValuesIn(kOpeningRules), RowName);

const CueRow kSlamRules[] = {
    {"after the strong 2C with nothing agreed, back to the opener's suit", "K43.432.5432.432", kSouth, kStrongClubHearts, 'b', "",
     "3H"},
    {"a huge hand with a void and two kings forces to the grand", "AKQ2.AJ432.AKJ2.", kSouth, kHeartsThenCues, 'h', "ds", "5N"},
    {"two over one with two aces asks for aces", "K43.AQ3.AKJ43.Q3", kSouth, kSpadesTwoOverOneDiamonds, 's', "", "4N", {},
     TwoOverOne},
};
INSTANTIATE_TEST_SUITE_P(SlamRules, LateCueGroup, ::testing::ValuesIn(kSlamRules), RowName);

const CueRow kChooserAndLastRules[] = {
    {"with an ace the next cue is bid", "KJ43.43.Q32.A432", kSouth, kSpadesClubCue, 's', "c", "4D"},
    {"no ace and a singleton: the singleton is shown", "KJ43.4.Q432.KQ32", kSouth, kSpadesClubCue, 's', "c", "4H"},
    {"no ace and no shortness: the agreed suit", "KJ43.432.Q32.KQ3", kSouth, kSpadesClubCue, 's', "c", "4S"},
    {"nothing agreed: partner's rebid suit is agreed", "43.KQ432.432.K32", kSouth, kClubsSpadesRaised, 'b', "", "3S"},
    {"the last-call suit counts two cards longer against the first", "4.KQ432.432.K432", kSouth, kClubsSpadesRaised, 'b', "",
     "3S"},
    {"nothing agreed and no support: pass", ".KQ432.5432.K432", kSouth, kClubsSpadesRaised, 'b', "", "P"},
};
INSTANTIATE_TEST_SUITE_P(ChooserAndLastRules, LateCueGroup, ::testing::ValuesIn(kChooserAndLastRules), RowName);

TEST(LateCueGroupEdges, ThePenaltyDoubleEndsTheTurnAndTheSideStopsCueBidding)
{
    const GroupRun run = RunCueGroup(kOpeningRules[1]);
    EXPECT_EQ(run.Call, "X");
    EXPECT_TRUE(run.ReturnNow) << "the decider returns at once after the double";
    EXPECT_FALSE(SideCueBid());
    EXPECT_EQ(run.Calls, 1);
}

TEST(LateCueGroupEdges, TheGrandSlamForceNamesItsBidderAndEndsTheCueBidding)
{
    RunCueGroup(kSlamRules[1]);
    EXPECT_EQ(GrandSlamForceBidder, 'N');
    EXPECT_FALSE(SideCueBid());
}

TEST(LateCueGroupEdges, TheChosenCueSuitIsMarked)
{
    RunCueGroup(kChooserAndLastRules[0]);
    EXPECT_FALSE(IsSuitUncued('d'));
    EXPECT_TRUE(IsSuitUncued('h'));
}

TEST(LateCueGroupEdges, NothingAgreedThenPartnersRebidSuitBecomesAgreed)
{
    RunCueGroup(kChooserAndLastRules[3]);
    EXPECT_EQ(SideAgreedSuit(), 's');
}

TEST(LateCueGroupEdges, WithoutTheCueBidFlagTheGroupDoesNotRun)
{
    PrefsRestore keepPrefs;
    ResetDoubleState();
    SetConvs(kDefaults);
    FreshDeal(kSouth);
    const CueRow& row = kChooserAndLastRules[2];
    SetDealtHandSHCD(kNorth, row.Hand);
    BuildPointTable();
    ScriptLongAuction(row.Calls);
    ActAs(kNorth);
    SetSideAgreedSuit('s');
    ClearSideCueBid();
    const i32 before = RecordedCallCount();
    bool decided = false;
    LateAuctionFrame f(decided);
    LoadLateAuctionFrame(f);
    LateCueBidGroup(f);
    EXPECT_FALSE(decided);
    EXPECT_EQ(RecordedCallCount(), before);
}

} // namespace
