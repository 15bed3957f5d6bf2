// The rebid after opener's new suit once stage 1 has decided nothing: the
// slam moves and direct calls, and the rows for decided, high or contested
// auctions. Each row sets up responder's fourth call (hands are written
// spades.hearts.clubs.diamonds; North deals), reads the decider's entry
// values and runs one stage; the call it makes is checked.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/responder_rebid/new_bd_frame.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::responder_rebid;
using namespace kestrix::test;

namespace {

enum class Stage { SlamAndDirect, HighOrDecided };

struct Row {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    Stage Run;
    WideChar Agreed;       // the caller's agreed strain, stored as the side's
    const char* Expected;  // the calls made: "4N", "P", "" none
    WideChar OppLastSuit = ' ';
    std::uint8_t SideFlag = 0;
    bool JumpBid = false;     // the side's jump-bid mark
    bool TwoOverOne = false;  // the side's two-over-one mark
    std::vector<ConvSetting> Convs = {};
    WideChar StartLevel = '1';  // the level the caller left
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

// The one call made since `before`: "" none, and a marker when the stage
// made more than one.
std::string CallsSince(i32 before)
{
    const i32 made = RecordedCallCount() - before;
    if (made == 0) return "";
    if (made > 1) return "more than one call";
    return LastCallText();
}

class NewBdSlamAndDirect : public ::testing::TestWithParam<Row> {
protected:
    PrefsRestore restore_;
};

// The seat is set up as the deal's start and the auction leave it; the
// caller's agreed strain and the side's marks are stored, and the points
// that read the agreed strain derived again, before the entry values.
TEST_P(NewBdSlamAndDirect, MakesTheRowsCall)
{
    const Row& row = GetParam();
    const i32 seat = SetUpTurn(row.Hand, 1, row.Calls);
    SetConvs({{"T12_14", 0}, {"T15_17", 1}, {"T16_18", 0}, {"ACOLF", 0}, {"SplinterF", 0}, {"Forcing1NTF", 0}});
    Prefs.Advanced = 1;
    SetConvs(row.Convs);
    ActAs(seat);
    SetSideAgreedSuit(row.Agreed);
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    if (row.JumpBid) MarkSideJumpBid();
    if (row.TwoOverOne) MarkSideTwoOverOne();
    PassChosenF = false;
    LevelFixedF = false;
    Auction.NewLevel = row.StartLevel;
    NewBdFrame f;
    f.Agreed = row.Agreed;
    f.OppLastSuit = row.OppLastSuit;
    f.SideFlag = row.SideFlag;
    LoadNewBdValues(f);
    const i32 before = RecordedCallCount();
    if (row.Run == Stage::SlamAndDirect) NewBdSlamAndDirectCalls(f);
    else NewBdStageThreeARules(f);
    EXPECT_EQ(CallsSince(before), row.Expected)
        << "HCP " << HCP << " TotalPts " << TotalPts << " AdjPts " << AdjPts;
    EXPECT_EQ(f.CallMade, std::string(row.Expected) != "");
}

constexpr Stage k2 = Stage::SlamAndDirect;
constexpr Stage k3 = Stage::HighOrDecided;

// North's jump raise of South's hearts after a club or spade opening.
const std::vector<std::string> kClubsJumpRaise = {"1C", "P", "1H", "P", "3H", "P"};
const std::vector<std::string> kSpadesJumpRaise = {"1S", "P", "2H", "P", "3H", "P"};
const std::vector<std::string> kDiamondsJumpRaise = {"1D", "P", "1H", "P", "3H", "P"};
const std::vector<std::string> kOneNotrumpRebid = {"1C", "P", "1H", "P", "1N", "P"};

const Row kRows[] = {
    // Slam moves with an agreed major.
    {"DirectSlamWithStrongHand", "AQ2.AKJ43.K2.Q32", kClubsJumpRaise, k2, 'h', "6H", ' ', 0, true},
    {"AceAskWithLongAgreedSuit", "A2.AKJ432.32.K32", kClubsJumpRaise, k2, 'h', "4N", ' ', 0, true},
    {"ClubCueWithTopClubs", "32.KQJT2.AKQ.432", kDiamondsJumpRaise, k2, 'h', "4C", ' ', 0, true},
    {"TryAskWithSingleton", "A32.KJT432.2.A32", kClubsJumpRaise, k2, 'h', "4N", ' ', 0, true},
    {"TrySlamWithVoidInTheirSuit", ".AKJ32.KQ32.A432", {"1C", "1S", "2H", "P", "3H", "P"}, k2, 'h', "6H", 's', 0,
     true},
    {"TryCueBidWithLongAgreedSuit", "A32.KJT432.32.A2", kClubsJumpRaise, k2, 'h', "3S", ' ', 0, true},
    {"TryAskOverTheirSuit", "2.AKJ32.K32.A432", {"1C", "1S", "2H", "P", "3H", "P"}, k2, 'h', "4N", 's', 0, true},
    {"TryAskWithFourAces", "A32.AKJ32.A2.A2", kSpadesJumpRaise, k2, 'h', "4N", ' ', 0, true},
    {"TryAskWithAcesUnderAcol", "K32.AKJ32.A2.A2", kSpadesJumpRaise, k2, 'h', "4N", ' ', 0, true, false,
     {{"ACOLF", 1}}},
    // The agreed strain at the level the caller left, not the cheapest.
    {"TryAgreedAtTheLevelLeft", "A32.KJ32.Q32.K32", kClubsJumpRaise, k2, 'h', "5H", ' ', 0, true, false, {}, '5'},
    {"TryGrandSlamForce", "AK32.KJ432..AK32", kClubsJumpRaise, k2, 'h', "5N", ' ', 0, true, false,
     {{"SplinterF", 1}}},
    {"TrySlamAfterRaisedSecondSuit", "AQ2.AKJ32.K2.Q32", kSpadesJumpRaise, k2, 'h', "6H", ' ', 0, true, false,
     {{"SplinterF", 1}}},
    {"TryAgreedCheapest", "A32.KJ32.Q32.K32", kClubsJumpRaise, k2, 'h', "4H", ' ', 0, true, false,
     {{"SplinterF", 1}}, '5'},
    // Direct calls.
    {"FirstMajorOverThreeLevelOvercall", "KJ2.Q432.32.AKJ3", {"1S", "3C", "P", "P", "3D", "P"}, k2, 'd', "4S", 'c',
     1},
    {"FirstMinorWhenTheyHoldTheirAce", "A2.32.AQJ32.K432", {"1D", "1S", "2C", "P", "3C", "P"}, k2, 'c', "3D", 's', 0,
     false, true},
    {"PassTwoNotrumpWithMinorHand", "32.K32.AQJ32.432", {"1S", "P", "2C", "P", "2N", "P"}, k2, 'b', "P", ' ', 0,
     false, true},
    {"AceAskWithAgreedMinor", "A32.2.K32.AQJ432", {"1H", "P", "2D", "P", "3D", "P"}, k2, 'd', "4N", ' ', 0, true},
    {"GerberOverOneNotrump", "A2.AKQJ32.K2.K32", kOneNotrumpRebid, k2, 'b', "4C"},
    {"SevenCardSuitOverOneNotrump", "32.KQJ5432.32.32", kOneNotrumpRebid, k2, 'b', "2H"},
    {"HeartsOverSpadesAfterTwoOverOne", "K2.KJ32.Q32.K432", kSpadesJumpRaise, k2, 'h', "4H", ' ', 0, false, true},
    {"AceAskWithAgreedFirstMinor", "A2.KQ2.A32.KJ432", {"1D", "1S", "2H", "P", "3C", "P"}, k2, 'd', "4N", 's'},
    {"LongSuitAfterRepeatedSuit", "2.K32.AKJ432.K32", {"1S", "P", "2C", "P", "2S", "P"}, k2, 'b', "3C", ' ', 1,
     false, true},
    {"NothingForAMiddleHand", "K32.K32.Q432.432", {"1C", "P", "1S", "P", "2D", "P"}, k2, 'b', ""},
    // Decided, high or contested auctions.
    {"AgreedOverPartnersHighContract", "K32.KJ32.Q32.432", {"1C", "P", "1H", "P", "4C", "P"}, k3, 'h', "4H"},
    {"NotrumpJumpOverOwnOneNotrump", "K32.KJ32.Q32.K32", kOneNotrumpRebid, k3, 'b', "3N"},
    {"NotrumpOverOwnOneNotrump", "K32.Q432.Q32.K32", kOneNotrumpRebid, k3, 'b', "2N"},
    {"NotrumpJumpInTheWeakRange", "K32.Q432.Q32.K32", kOneNotrumpRebid, k3, 'b', "3N", ' ', 0, false, false,
     {{"T12_14", 1}, {"T15_17", 0}}},
    {"AceAskInForcingMinor", "A2.A32.KQJ32.A32", {"1S", "P", "2C", "P", "3C", "P"}, k3, 'c', "4N", ' ', 1, true,
     true},
    {"ForcingMinorSlam", "A2.K32.KQJ32.A32", {"1S", "P", "2C", "P", "3C", "P"}, k3, 'c', "6C", ' ', 1, true, true},
    {"ForcingMinorCheapest", "A2.K32.KQJ32.A32", {"1S", "P", "2C", "P", "3C", "P"}, k3, 'c', "4C", ' ', 1, false,
     true},
    {"AgreedMinorWithVoid", "A32.KQ32.AQJ32.", {"1S", "P", "2C", "P", "3C", "P"}, k3, 'c', "4C"},
    {"LongMajorOverTheirDouble", "AKJ432.K32.2.432", {"1C", "X", "1S", "P", "3C", "P"}, k3, 'b', "3S", ' ', 0, true},
};

INSTANTIATE_TEST_SUITE_P(Rows, NewBdSlamAndDirect, ::testing::ValuesIn(kRows), RowNameOf<Row>);

// The grand slam force names its asker and raises its alert when the
// alert is on.
TEST(NewBdSlamAndDirectMarks, GrandSlamForceNamesItsAsker)
{
    PrefsRestore restore;
    const i32 seat = SetUpTurn("AK32.KJ432..AK32", 1, kClubsJumpRaise);
    SetConvs({{"SplinterF", 1}, {"ACOLF", 0}});
    ActAs(seat);
    SetSideAgreedSuit('h');
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    MarkSideJumpBid();
    GrandSlamForceAlert = false;
    NewBdFrame f;
    f.Agreed = 'h';
    LoadNewBdValues(f);
    NewBdSlamAndDirectCalls(f);
    EXPECT_EQ(GrandSlamForceBidder, BidLetter);
    EXPECT_EQ(GrandSlamForceAlert, Prefs.AGrandSlam != 0);
}

} // namespace
