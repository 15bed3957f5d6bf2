// The rebid after opener's new suit: the values read at its entry, the order
// of its stages and the call it makes, from fixed hands after fixed auctions
// (hands are written spades.hearts.clubs.diamonds; North deals).
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/responder_rebid/entries.h"
#include "bidding/responder_rebid/new_bd_frame.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/calls.h"
#include "core/evaluation.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::responder_rebid;
using namespace kestrix::test;

namespace {

// North opens 1C, South answers 1S, North rebids 2D: South's rebid.
const std::vector<std::string> kNewSuitAuction = {"1C", "P", "1S", "P", "2D", "P"};
constexpr const char* kStrongHand = "AKJ43.Q32.K2.J43";  // 14 HCP
constexpr const char* kWeakHand = "QJ432.K32.32.432";    // 6 HCP
// 9 HCP, three diamonds: no rule of stage 1 decides after kNewSuitAuction.
constexpr const char* kMiddleHand = "KJ432.K32.32.Q43";

i32 LoadTurn(const char* hand, const std::vector<std::string>& calls)
{
    const i32 seat = SetUpTurn(hand, 1, calls);
    PassChosenF = false;
    LevelFixedF = false;
    return seat;
}

// The calls the decider added to the review list, "" none, "P 2N" two.
std::string CallsSince(i32 before)
{
    std::string out;
    for (i32 i = before; i < RecordedCallCount(); ++i) {
        const RecordedCall& c = AuctionCalls[static_cast<std::size_t>(i)];
        if (!out.empty()) out += ' ';
        if (c.Level == 'P') out += 'P';
        else {
            out += static_cast<char>(c.Level);
            out += c.Strain == 't' ? 'N' : static_cast<char>(std::toupper(static_cast<unsigned char>(c.Strain)));
        }
    }
    return out;
}

TEST(NewBdEntry, ReadsTheSidesCallsAndTheHand)
{
    // West overcalls 1H after North's 1C; South answers 1S, North rebids 2D.
    LoadTurn("AKJ43.Q3.K2.J432", {"1C", "1H", "1S", "P", "2D", "P"});
    CurSuit = 0;
    NewBdFrame f;
    LoadNewBdValues(f);
    EXPECT_EQ(f.First.Level, '1');
    EXPECT_EQ(f.First.Strain, 'c');
    EXPECT_EQ(f.Last.Level, '2');
    EXPECT_EQ(f.Last.Strain, 'd');
    EXPECT_EQ(f.Second.Strain, 's');
    EXPECT_EQ(f.LongSuit, 1);
    EXPECT_EQ(f.LongLen, 5);
    EXPECT_EQ(f.LongStrain, 's');
    EXPECT_EQ(f.LastLen, 4);
    EXPECT_EQ(CurSuit, 4);  // left on Last's suit, diamonds
    EXPECT_EQ(f.FirstLen, 2);
    EXPECT_EQ(f.OppFirst.Strain, 'h');

    // Two suits share the greatest length: no long suit, notrump as its letter.
    LoadTurn("AKJ4.Q32.K2.J432", kNewSuitAuction);
    LoadNewBdValues(f);
    EXPECT_EQ(f.LongSuit, 0);
    EXPECT_EQ(f.LongLen, 0);
    EXPECT_EQ(f.LongStrain, 't');
    EXPECT_EQ(f.OppFirst.By, ' ');
}

// A call the caller decided (Done set) is made at the end of stage 3A,
// unless the weak-hand check turns it into a pass.
struct DecidedRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    WideChar Level;
    WideChar Strain;
    const char* Expected;
    bool LevelFixed = false;
    std::uint8_t SideFlag = 0;
    WideChar OppLastSuit = ' ';
};

void PrintTo(const DecidedRow& row, std::ostream* os) { *os << row.Name; }

class NewBdDecidedCall : public ::testing::TestWithParam<DecidedRow> {};

TEST_P(NewBdDecidedCall, IsMadeOrPassedByTheWeakHandCheck)
{
    const DecidedRow& row = GetParam();
    LoadTurn(row.Hand, row.Calls);
    LevelFixedF = row.LevelFixed;
    Auction.NewLevel = row.Level;
    const i32 before = RecordedCallCount();
    RespondNewBdDecider(true, row.SideFlag, row.OppLastSuit, 'b', ' ', row.Strain);
    EXPECT_EQ(CallsSince(before), row.Expected);
}

const DecidedRow kDecidedRows[] = {
    {"StrongHandBids", kStrongHand, kNewSuitAuction, '2', 'h', "2H"},
    {"WeakHandPasses", kWeakHand, kNewSuitAuction, '2', 's', "P"},
    {"WeakHandWithLevelFixedBids", kWeakHand, kNewSuitAuction, '2', 's', "2S", true},
    {"WeakHandWithSideFlagBids", kWeakHand, kNewSuitAuction, '2', 's', "2S", false, 1},
    {"WeakHandAtTheOneLevelBids", kWeakHand, {"1C", "P", "1H", "P", "1S", "P"}, '1', 't', "1N"},
    // Partner's contract is in the opponents' last suit: the weak call stands.
    {"WeakHandOverPartnersCueBids", kWeakHand, kNewSuitAuction, '2', 's', "2S", false, 0, 'd'},
    // A decided call with no strain to bid: the seat passes, never no call.
    {"DecidedWithoutStrainPasses", kStrongHand, kNewSuitAuction, '2', 'b', "P"},
};

INSTANTIATE_TEST_SUITE_P(Rows, NewBdDecidedCall, ::testing::ValuesIn(kDecidedRows), RowNameOf<DecidedRow>);

TEST(NewBdDecider, WeakHandTakesBackItsShownBidAndItsJumpMarks)
{
    const i32 seat = LoadTurn(kWeakHand, kNewSuitAuction);
    const i32 before = RecordedCallCount();
    Auction.NewLevel = '3';
    EnterBidStrain('s');
    ASSERT_EQ(CallsSince(before), "3S");
    ActAs(seat);
    MarkSideJumpBid();
    JumpBidAlert = true;
    MarkJumpShift('s');
    JumpShiftAlert = true;
    RespondNewBdDecider(true, 0, ' ', 'b', ' ', 's');
    EXPECT_EQ(CallsSince(before), "P");
    EXPECT_EQ(Auction.Contract.Level, '2');
    EXPECT_EQ(Auction.Contract.Strain, 'd');
    EXPECT_FALSE(SideJumpBid());
    EXPECT_FALSE(HasJumpShifted());
}

TEST(NewBdDecider, ChosenPassIsMadeOnce)
{
    LoadTurn(kStrongHand, kNewSuitAuction);
    PassChosenF = true;
    const i32 before = RecordedCallCount();
    RespondNewBdDecider(true, 0, ' ', 'b', ' ', 'h');
    EXPECT_EQ(CallsSince(before), "P");
}

// The ends that make no call, and the ends of the two branches with nothing
// decided.
struct UndecidedRow {
    const char* Name;
    std::vector<std::string> Calls;
    char SlamStage;
    WideChar OppLastSuit;
    const char* Expected;
    // The strain the caller holds agreed: diamonds, partner's last suit, is
    // one that no rule of stage 1 acts on with this hand.
    WideChar Agreed = 'd';
    // North's hand, dealt when the partnership's points matter.
    const char* NorthHand = nullptr;
};

void PrintTo(const UndecidedRow& row, std::ostream* os) { *os << row.Name; }

class NewBdUndecided : public ::testing::TestWithParam<UndecidedRow> {};

TEST_P(NewBdUndecided, EndsAsItsBranchSays)
{
    const UndecidedRow& row = GetParam();
    const i32 seat = LoadTurn(kMiddleHand, row.Calls);
    if (row.NorthHand != nullptr) {
        SetDealtHandSHCD(kNorth, row.NorthHand);
        BuildPointTable();
        ActAs(seat);
        LoadBidderValues();
    }
    Auction.NewLevel = '1';
    const i32 before = RecordedCallCount();
    RespondNewBdDecider(false, 0, row.OppLastSuit, row.Agreed, row.SlamStage, 'b');
    EXPECT_EQ(CallsSince(before), row.Expected);
}

const UndecidedRow kUndecidedRows[] = {
    // Uncontested below game: stage 3B enters notrump at the cheapest level.
    {"ClosingChoiceEntersNotrump", kNewSuitAuction, ' ', ' ', "2N"},
    // The contract above the three level takes stage 3A, which passes.
    {"AboveThreeLevelPasses", {"1C", "P", "1S", "P", "4D", "P"}, ' ', ' ', "P"},
    // A slam sequence at its start: stage 3A leaves the call to the callers
    // (the partnership holds the points that keep stage 1 from passing).
    {"SlamStageZeroMakesNoCall", kNewSuitAuction, '0', ' ', "", 'd', "AKQ.AQ5.AKJ2.KQ5"},
    // West's overcall, the opponents' last suit: stage 3B as well.
    {"OverTheirSuitEntersNotrump", {"1C", "1H", "1S", "P", "2D", "P"}, ' ', 'h', "2N", 'b'},
};

INSTANTIATE_TEST_SUITE_P(Rows, NewBdUndecided, ::testing::ValuesIn(kUndecidedRows), RowNameOf<UndecidedRow>);

TEST(NewBdDecider, AfterTheSidesWeakTwoMakesNoCallUnlessAPassWasChosen)
{
    const std::vector<std::string> weakTwo = {"2H", "P", "2S", "P", "3C", "P"};
    LoadTurn(kStrongHand, weakTwo);
    ASSERT_TRUE(SideOpenedWeakTwo());
    i32 before = RecordedCallCount();
    RespondNewBdDecider(true, 0, ' ', 'b', ' ', 's');
    EXPECT_EQ(CallsSince(before), "");

    LoadTurn(kStrongHand, weakTwo);
    PassChosenF = true;
    before = RecordedCallCount();
    RespondNewBdDecider(true, 0, ' ', 'b', ' ', 's');
    EXPECT_EQ(CallsSince(before), "P");
}

} // namespace
