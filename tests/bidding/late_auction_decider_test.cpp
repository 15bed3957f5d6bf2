// The late-auction decider (the partnership's sixth call, and the fallback
// of rounds six to eight): its frame — one call a turn, the side's sixth bid
// stored, the key-card slam rules, a double that ends the turn — and the
// rules of its opening chain. Each row gives the hand of the seat to act
// (spades, hearts, clubs, diamonds), the auction from the dealer with every
// call of the side booked as its bid, and the call the decider makes.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/doubles.h"
#include "bidding/common/slam_answers.h"
#include "bidding/late_rounds/entries.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/cue_bids.h"
#include "core/evaluation.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Calls = std::vector<std::string>;

const std::vector<ConvSetting> kDefaults = {{"T12_14", 0}, {"T15_17", 1}, {"T16_18", 0}, {"BlackWoodF", 1},
                                            {"GerberF", 0}, {"ACOLF", 0}, {"RKCF", 0}, {"VelInvMinorR", 0},
                                            {"SupportDbF", 0}, {"LebensohlF", 0}};

// Deals `hand` to the seat that acts after `calls` and makes it the seat to
// act; the decider loads the hand itself.
i32 LateTurn(const char* hand, i32 dealer, const Calls& calls, const std::vector<ConvSetting>& convs = {})
{
    ResetDoubleState();
    SetConvs(kDefaults);
    SetConvs(convs);
    const i32 seat = SeatAfter(dealer, calls.size());
    FreshDeal(dealer);
    SetDealtHandSHCD(seat, hand);
    BuildPointTable();
    ScriptLongAuction(calls);
    ActAs(seat);
    return seat;
}

// Marks `seat` as a passed hand, the seat to act kept.
void MarkPassedHandOf(i32 seat)
{
    const i32 acting = BidSeat;
    ActAs(seat);
    MarkPassedHand();
    ActAs(acting);
}

struct Outcome {
    std::string Call;  // "" when the seat made none
    i32 Calls = 0;     // calls the turn recorded
    bool Decided = false;
};

Outcome RunLateAuctionCall()
{
    const i32 before = RecordedCallCount();
    bool decided = false;
    LateAuctionCall(decided);
    Outcome o;
    o.Calls = RecordedCallCount() - before;
    o.Call = o.Calls > 0 ? LastCallText() : "";
    o.Decided = decided;
    return o;
}

// South opened 1C, North raised to 2C (inverted), South 2H, North 2S, South
// back to 3C: North makes the side's sixth call.
const Calls kInvertedMinor = {"1C", "P", "2C", "P", "2H", "P", "2S", "P", "3C", "P"};

TEST(LateAuctionFrame, NothingFiresTheSeatPassesOnce)
{
    const i32 seat = LateTurn("K32.Q32.Q5432.32", kSouth, kInvertedMinor);
    ASSERT_EQ(SideRound(), 5);
    const i32 passes = PassCounter(seat);
    const Outcome o = RunLateAuctionCall();
    EXPECT_EQ(o.Call, "P");
    EXPECT_EQ(o.Calls, 1);
    EXPECT_FALSE(o.Decided);
    EXPECT_EQ(PassCounter(seat), passes + 1);
}

TEST(LateAuctionFrame, AChosenPassIsRecordedOnce)
{
    // The inverted-minor pass below 16 points chooses Pass.
    const i32 seat = LateTurn("K32.J32.Q5432.32", kSouth, kInvertedMinor, {{"VelInvMinorR", 1}});
    SetSideAgreedSuit('c');
    const i32 passes = PassCounter(seat);
    const Outcome o = RunLateAuctionCall();
    EXPECT_EQ(o.Call, "P");
    EXPECT_EQ(o.Calls, 1);
    EXPECT_TRUE(o.Decided);
    EXPECT_EQ(PassCounter(seat), passes + 1);
}

TEST(LateAuctionFrame, ABidIsStoredAsTheSixthBidOnlyIntoAnEmptyCell)
{
    LateTurn("K2.432.AQ5432.Q2", kSouth, kInvertedMinor, {{"VelInvMinorR", 1}});
    SetSideAgreedSuit('c');
    Outcome o = RunLateAuctionCall();
    ASSERT_EQ(o.Calls, 1);
    ASSERT_NE(o.Call, "P");
    TCallRec sixth = kEmptyCall;
    SideSixthBid(sixth);
    EXPECT_EQ(sixth.By, 'N');
    EXPECT_EQ(sixth.Level, static_cast<WideChar>(o.Call[0]));
    EXPECT_EQ(sixth.Strain, 'c');

    // A later round reaching the decider finds the cell filled: it stays.
    LateTurn("K2.432.AQ5432.Q2", kSouth, kInvertedMinor, {{"VelInvMinorR", 1}});
    SetSideAgreedSuit('c');
    Auction.SavedCallDNS = {'2', 's', 'N'};
    o = RunLateAuctionCall();
    ASSERT_EQ(o.Calls, 1);
    SideSixthBid(sixth);
    EXPECT_EQ(sixth, (TCallRec{'2', 's', 'N'}));
}

// North opened 1S, South's 2C forced to game, North 2H, South's 4NT ask,
// North's answer, South's sign-off in 5H: North's seventh call (round 6).
const Calls kSignOff = {"1S", "P", "2C", "P", "2H", "P", "4N", "P", "5D", "P", "5H", "P"};

void KeyCardSignOffState(bool twoOverOne, i32 step)
{
    SetSideAgreedSuit('h');
    if (twoOverOne) MarkSideTwoOverOne();
    else ClearSideTwoOverOne();
    BlackwoodAsker = 'S';
    SlamConvUsedF = true;
    SlamConvDoneF = false;
    SetSideSlamStage(' ');
    KeycardStep = step;
}

TEST(LateAuctionFrame, KeyCardSlamOverPartnersSignOff)
{
    const std::vector<ConvSetting> rkc = {{"RKCF", 1}};
    const struct {
        const char* Name;
        const char* Hand;
        bool TwoOverOne;
        i32 Step;
        const char* Expected;
    } cases[] = {
        // K1: two aces, a low singleton diamond, two-over-one, two key cards shown.
        {"K1 bids six", "AKJ32.AQJ2.AK2.2", true, 2, "6H"},
        {"K1 not with the singleton in the second-bid suit", "AKJ32.AQJ2.2.AK2", true, 2, "P"},
        {"K1 not when no key card came back", "AKJ32.AQJ2.AK2.2", true, 0, "P"},
        // K2: no two-over-one, answer 0 of three, the trump king second.
        {"K2 bids six", "AKJ32.AKJ2.A32.2", false, 0, "6H"},
        {"K2 not without the trump king second", "AKJ32.AQJ2.A32.2", false, 0, "P"},
    };
    for (const auto& c : cases) {
        LateTurn(c.Hand, kNorth, kSignOff, rkc);
        KeyCardSignOffState(c.TwoOverOne, c.Step);
        ASSERT_EQ(SideRound(), 6) << c.Name;
        const Outcome o = RunLateAuctionCall();
        EXPECT_EQ(o.Call, c.Expected) << c.Name;
        EXPECT_EQ(o.Calls, 1) << c.Name;
    }
}

// The penalty double after the side's redouble ends the turn: no pass
// follows it and no sixth bid is stored.
TEST(LateAuctionFrame, ADoubleEndsTheTurnAtOnce)
{
    LateTurn("AQ32.KQ32.K32.A2", kSouth, kInvertedMinor, {{"SupportDbF", 1}});
    // The side's third call was a redouble, its fourth 2NT, its last a
    // pass; the opponents hold 3D undoubled and East passed first.
    Auction.SavedCallANS = {'1', 's', 'Z'};
    Auction.SavedCallBNS = {'2', 't', 'N'};
    Auction.LastCallNS = kPassCall;
    Auction.Contract = {'3', 'd', 'W'};
    Auction.DblFactor = 1;
    SetSideAgreedSuit('h');
    MarkPassedHandOf(kEast);
    const TCallRec sixthBefore = Auction.SavedCallDNS;
    const Outcome o = RunLateAuctionCall();
    EXPECT_EQ(o.Call, "X");
    EXPECT_EQ(o.Calls, 1);
    EXPECT_TRUE(o.Decided);
    EXPECT_EQ(Auction.SavedCallDNS, sixthBefore);

    // Partner's own contract is never doubled.
    LateTurn("AQ32.KQ32.K32.A2", kSouth, kInvertedMinor, {{"SupportDbF", 1}});
    Auction.SavedCallANS = {'1', 's', 'Z'};
    Auction.SavedCallBNS = {'2', 't', 'N'};
    Auction.LastCallNS = kPassCall;
    Auction.Contract = {'3', 'd', 'S'};
    SetSideAgreedSuit('h');
    MarkPassedHandOf(kEast);
    const Outcome own = RunLateAuctionCall();
    EXPECT_NE(own.Call, "X");
    EXPECT_EQ(own.Calls, 1);
}

// ---- The support redouble rules, through the decider ----

// The side's third call was a redouble (South's 1C opening, North's
// response, South's redouble): hearts agreed, East a passed hand. North
// acts after South's 3C, or after South's pass with the opponents' 3D
// doubled.
TEST(SupportRedoubleRules, ResponderAfterTheRedoubleAndThePassOverADouble)
{
    const struct {
        const char* Name;
        const char* Hand;
        bool PartnerPassedOverDouble;
        const char* Expected;
    } cases[] = {
        {"R16 a pass over their doubled contract", "AQ32.KQ32.K32.A2", true, "P"},
        {"R18.1 a weak hand with partner's clubs passes", "K32.Q32.J32.Q432", false, "P"},
        {"R18.2 three clubs and 13 bid four clubs", "AQ32.K32.Q32.K32", false, "4C"},
        {"R18.3 four clubs and 13 jump to five", "AQ3.K32.Q432.K32", false, "5C"},
        {"R18.4 short in clubs: four of the agreed hearts", "AQ32.KQ32.2.Q432", false, "4H"},
    };
    for (const auto& c : cases) {
        LateTurn(c.Hand, kSouth, kInvertedMinor, {{"SupportDbF", 1}});
        Auction.SavedCallANS = {'1', 's', 'Z'};
        Auction.SavedCallBNS = {'2', 't', 'N'};
        if (c.PartnerPassedOverDouble) {
            Auction.LastCallNS = kPassCall;
            Auction.Contract = {'3', 'd', 'D'};
            Auction.DblFactor = 2;
        }
        SetSideAgreedSuit('h');
        MarkPassedHandOf(kEast);
        const Outcome o = RunLateAuctionCall();
        EXPECT_EQ(o.Call, c.Expected) << c.Name;
        EXPECT_EQ(o.Calls, 1) << c.Name;
        EXPECT_TRUE(o.Decided) << c.Name;
    }
}

// ---- The opening chain, through the decider ----

struct ChainRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    Calls Auction;
    std::vector<ConvSetting> Convs;
    WideChar Agreed;        // 'b' none
    std::function<void()> State;  // further marks of the earlier rounds
    const char* Expected;
};

void PrintTo(const ChainRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class LateOpeningChain : public ::testing::TestWithParam<ChainRow> {};

TEST_P(LateOpeningChain, MakesTheCallItsRowSays)
{
    const ChainRow& row = GetParam();
    LateTurn(row.Hand, row.Dealer, row.Auction, row.Convs);
    if (row.Agreed != 'b') SetSideAgreedSuit(row.Agreed);
    if (row.State) row.State();
    ASSERT_EQ(SideRound(), 5) << row.Name;
    const Outcome o = RunLateAuctionCall();
    EXPECT_EQ(o.Call, row.Expected) << row.Name;
    EXPECT_EQ(o.Calls, 1) << row.Name;
}

// South 1H, North 3H, South 4C, North 4D, South 5NT.
const Calls kFiveNotrumpAgreed = {"1H", "P", "3H", "P", "4C", "P", "4D", "P", "5N", "P"};
// South 1H, North 2C, South 2D, North 2S, South 5NT: nothing agreed.
const Calls kFiveNotrumpOpen = {"1H", "P", "2C", "P", "2D", "P", "2S", "P", "5N", "P"};
// South 1C, North 1S, South's reverse 2D, North 2NT, South 3C.
const Calls kReverse = {"1C", "P", "1S", "P", "2D", "P", "2N", "P", "3C", "P"};

void Reversed() { ReverseMade = true; }
void NoMarks() {}

const std::vector<ConvSetting> kInverted = {{"VelInvMinorR", 1}};
const std::vector<ConvSetting> kKeyCards = {{"RKCF", 1}};

INSTANTIATE_TEST_SUITE_P(
    Rules, LateOpeningChain,
    ::testing::Values(
        ChainRow{"R3 agreed hearts at six over 5NT", "A2.KQ32.K2.AKJ32", kSouth, kFiveNotrumpAgreed, kKeyCards, 'h',
                 NoMarks, "6H"},
        ChainRow{"R4 first suit with three of it", "A32.KQ2.AKJ32.32", kSouth, kFiveNotrumpOpen, {}, 'b', NoMarks,
                 "6H"},
        ChainRow{"R4 fourth suit, short in first and third", "AKJ32.32.AKQ32.2", kSouth, kFiveNotrumpOpen, {}, 'b',
                 NoMarks, "6S"},
        ChainRow{"R4 third suit otherwise", "A32.32.AKJ3.KQ32", kSouth, kFiveNotrumpOpen, {}, 'b', NoMarks, "6D"},
        ChainRow{"R8.1 notrump with the balanced opening hand", "KQ32.K32.32.AJ32", kSouth, kReverse, {}, 'b',
                 Reversed, "3N"},
        ChainRow{"R8.3 pass with three clubs", "KQ532.32.Q32.J32", kSouth, kReverse, {}, 'b', Reversed, "P"},
        ChainRow{"R8.5b diamonds when short in clubs", "KQ532.432.2.J432", kSouth, kReverse, {}, 'b', Reversed, "3D"},
        ChainRow{"R8.6 the six-card suit", "KQ5432.32.2.J432", kSouth, kReverse, {}, 'b', Reversed, "3S"},
        ChainRow{"R8 not without the reverse", "KQ5432.32.2.J432", kSouth, kReverse, {}, 'b', NoMarks, "P"},
        ChainRow{"R12 cheapest with 13 to 15", "K2.432.AQ5432.Q2", kSouth, kInvertedMinor, kInverted, 'c', NoMarks,
                 "4C"},
        ChainRow{"R12 five with 16 and the jump", "K2.K32.AQ5432.A2", kSouth, kInvertedMinor, kInverted, 'c',
                 NoMarks, "5C"},
        ChainRow{"R13 notrump, balanced 13", "Q32.K32.AJ32.KJ2", kSouth, kInvertedMinor, kInverted, 'c', NoMarks,
                 "3N"},
        ChainRow{"R14 pass below 16", "K32.J32.Q5432.32", kSouth, kInvertedMinor, kInverted, 'c', NoMarks, "P"}),
    [](const ::testing::TestParamInfo<ChainRow>& info) { return RowNameOf<ChainRow>(info); });

} // namespace
