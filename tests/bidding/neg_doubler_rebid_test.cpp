// The negative doubler's next call, from fixed hands and auctions: each row
// gives the doubler's hand (spades, hearts, clubs, diamonds), the dealer,
// the calls before its turn ("NX" is the negative double, with the marks
// the negative double's rule records) and the call it makes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/doubles.h"
#include "bidding/fourth_call/fourth_call_sub_frame.h"
#include "core/auction_record.h"
#include "core/calls.h"
#include "core/evaluation.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;
using kestrix::fourth_call::FourthCallSubDecider;
using kestrix::fourth_call::NegDoublerRebid;

namespace {

struct NegRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;  // from dealer 1
    const char* Expected;
};

void PrintTo(const NegRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<NegRow>;

// The negative double as the computer's negative double makes it.
void NegativeDouble(i32 seat)
{
    ActAs(seat);
    CallFlags = {};
    SideDblF = true;
    RecordSideTakeoutDbl();
    NoteOpponentLetters();
    MakeDoubleCall();
    FinishCall();
    SideDblF = false;
    CallFlags = {};
    NegDoubler = BidLetter;
}

// The doubler's turn as the fourth-call decider starts it.
void SetUpDoublerTurn(const NegRow& row)
{
    SetConvs({{"SupportDbF", 1}, {"ACOLF", 0}, {"Advanced", 1}, {"Basic", 0}});
    const i32 seat = SeatAfter(1, row.Calls.size());
    FreshDeal(1);
    SetDealtHandSHCD(seat, row.Hand);
    BuildPointTable();
    i32 s = 1;
    for (const std::string& call : row.Calls) {
        if (call == "NX") NegativeDouble(s);
        else ScriptCall(s, call);
        s = s % 4 + 1;
    }
    ActAs(seat);
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(seat, TotalPts);
    GetBidderQuickTricks(QuickTricks);
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    PassChosenF = false;
    CallFlags = {};
    ASSERT_EQ(NegDoubler, BidLetter);
}

std::string OneCallText(i32 before)
{
    EXPECT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    return RecordedCallCount() == before ? "" : LastCallText();
}

std::string RunNegDoubler(const NegRow& row)
{
    SetUpDoublerTurn(row);
    const i32 before = RecordedCallCount();
    NegDoublerRebid();
    return OneCallText(before);
}

class NegDoublerRebidRows : public ::testing::TestWithParam<NegRow> {};

TEST_P(NegDoublerRebidRows, MakesTheCallItsRuleChooses)
{
    const NegRow& row = GetParam();
    EXPECT_EQ(RunNegDoubler(row), row.Expected) << row.Name << ": " << row.Hand;
}

// ---- Partner's cue bid or double of their overcall.
const NegRow kCueBidAnswers[] = {
    {"partner's penalty double at three is left in", "32.Q432.K432.432", {"1D", "1S", "NX", "3S", "X", "P"}, "P"},
    {"eleven balanced with their suit stopped jump to 3NT", "KJ3.Q432.A32.J32", {"1D", "1S", "NX", "P", "2S", "P"},
     "3N"},
    {"fourteen balanced with their suit stopped bid 2NT", "KJ3.Q432.A32.K32", {"1D", "1S", "NX", "P", "2S", "P"},
     "2N"},
    {"a weak hand with four of partner's suit goes back to it", "32.Q432.K32.J432", {"1D", "1S", "NX", "P", "2S", "P"},
     "3D"},
    {"ten HCP jump in the four-card unbid suit", "A2.KJ43.Q43.5432", {"1C", "1D", "NX", "P", "2D", "P"}, "3H"},
    {"thirteen HCP bid the unbid suit cheaply", "A2.AQ43.K43.5432", {"1C", "1D", "NX", "P", "2D", "P"}, "2H"},
};
INSTANTIATE_TEST_SUITE_P(CueBidAnswers, NegDoublerRebidRows, ::testing::ValuesIn(kCueBidAnswers), RowName);

// ---- Six to nine total points.
const NegRow kWeak[] = {
    {"their new suit at one is doubled for penalty", "K432.Q2.432.K432", {"1C", "1D", "NX", "1H", "P", "P"}, "X"},
    {"their new suit at two is doubled for take-out", "K432.Q2.432.K432", {"1C", "1D", "NX", "2H", "P", "P"}, "X"},
    {"a five-card suit of theirs is no bid: pass", "32.KQ432.432.K32", {"1C", "1D", "NX", "2H", "P", "P"}, "P"},
    {"nothing fitting passes", "A432.Q432.432.32", {"1D", "1S", "NX", "P", "2D", "P"}, "P"},
};
INSTANTIATE_TEST_SUITE_P(WeakHands, NegDoublerRebidRows, ::testing::ValuesIn(kWeak), RowName);

// ---- Ten to twelve total points.
const NegRow kInvitational[] = {
    {"four clubs jump-raise the rebid minor", "K432.32.KJ32.K32", {"1C", "1H", "NX", "P", "2C", "P"}, "3C"},
    {"a balanced ten bids game in notrump over 1NT", "KJ43.Q432.A2.432", {"1C", "1D", "NX", "P", "1N", "P"}, "3N"},
    {"four spades raise partner's second suit", "KJ43.Q32.J432.A2", {"1C", "1D", "NX", "P", "1S", "P"}, "2S"},
};
INSTANTIATE_TEST_SUITE_P(InvitationalHands, NegDoublerRebidRows, ::testing::ValuesIn(kInvitational), RowName);

// ---- Thirteen or more.
const NegRow kGameGoing[] = {
    {"four hearts opposite partner's heart rebid go to game", "K2.AQ43.432.KJ32", {"1S", "2C", "NX", "P", "2H", "P"},
     "4H"},
    {"without a fit the seat cue-bids their suit", "K2.A43.Q432.KJ32", {"1S", "2C", "NX", "P", "2H", "P"}, "3C"},
    {"at game the seat passes", "K2.AQ43.432.KJ32", {"1S", "2C", "NX", "P", "4S", "P"}, "P"},
};
INSTANTIATE_TEST_SUITE_P(GameGoingHands, NegDoublerRebidRows, ::testing::ValuesIn(kGameGoing), RowName);

// The sub-decider's run 2 hands the negative doubler's turn to its rules,
// which make the call and end the turn.
TEST(NegDoublerHandOver, TheSubDeciderEndsTheTurnWithTheDoublersCall)
{
    const NegRow row = {"game in hearts", "K2.AQ43.432.KJ32", {"1S", "2C", "NX", "P", "2H", "P"}, "4H"};
    SetUpDoublerTurn(row);
    const i32 before = RecordedCallCount();
    bool decided = false, passWanted = false, stopNow = false;
    FourthCallSubDecider(decided, passWanted, stopNow);
    EXPECT_EQ(OneCallText(before), "4H");
    EXPECT_TRUE(stopNow);
    TCallRec fourth;
    SideFourthBid(fourth);
    EXPECT_EQ(fourth.Level, '4');
    EXPECT_EQ(fourth.Strain, 'h');
}

} // namespace
