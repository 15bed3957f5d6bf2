// The competitive fourth call after the side's second call was a double and
// partner bid since, from fixed hands after fixed auctions (hands are
// written spades.hearts.clubs.diamonds). The side's second call is booked
// as the double the rebid rules book: the doubled contract marked 'D'.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/responder_rebid/entries.h"
#include "core/auction_record.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct AfterDoubleRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    i32 Dealer;
    TCallRec SecondDouble;  // the side's second call: the contract it doubled
    char Kind;              // 'B' a bid, 'P' the pass, 'M' a call made, '-' none
    WideChar Strain;        // for a bid
    WideChar Level;         // Auction.NewLevel for a bid
    const char* MadeCall = "";
    bool DoubledSinceLastCall = false;
};

void PrintTo(const AfterDoubleRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

struct Outcome {
    char Kind = '-';
    WideChar Strain = 'b';
    WideChar Level = 0;
};

Outcome Decide(const AfterDoubleRow& row)
{
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    SetSideFlag(false);
    StoreSideSecondBid(row.SecondDouble);
    CallFlags[1] = row.DoubledSinceLastCall;
    Auction.NewLevel = '9';
    bool bidReady = true, passWanted = true, callMade = true;
    WideChar strain = 'x';
    CompetitiveFourthCallDecider(bidReady, passWanted, callMade, strain);
    Outcome out;
    if (passWanted) {
        out.Kind = 'P';
    } else if (callMade) {
        out.Kind = 'M';
    } else if (bidReady) {
        out.Kind = 'B';
        out.Strain = strain;
        out.Level = Auction.NewLevel;
    }
    return out;
}

class CompetitiveAfterOwnDouble : public ::testing::TestWithParam<AfterDoubleRow> {};

TEST_P(CompetitiveAfterOwnDouble, DecidesByTheRuleNamed)
{
    const AfterDoubleRow& row = GetParam();
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    const i32 before = RecordedCallCount();
    const Outcome out = Decide(row);
    EXPECT_EQ(out.Kind, row.Kind);
    if (row.Kind == 'B') {
        EXPECT_EQ(out.Strain, row.Strain);
        EXPECT_EQ(out.Level, row.Level);
    }
    EXPECT_EQ(RecordedCallCount() - before, row.Kind == 'M' ? 1 : 0);
    if (row.Kind == 'M') {
        EXPECT_EQ(LastCallText(), row.MadeCall);
    }
}

// South (a passed hand) deals; West opens 1H, North doubles, East raises,
// North doubles 2H again after two passes and South bids.
std::vector<std::string> OverTheirRaise(const char* partnersBid)
{
    return {"P", "1H", "X", "2H", "P", "P", "X", "P", partnersBid, "P"};
}
// South (a passed hand) deals; West opens 1D, North doubles, East bids 1H,
// North doubles it after two passes and South bids 2C.
const std::vector<std::string> kOverTheirNewSuit = {"P", "1D", "X", "1H", "P", "P", "X", "P", "2C", "P"};
constexpr TCallRec kTwoHeartsDoubled{'2', 'h', 'D'};
constexpr TCallRec kOneHeartDoubled{'1', 'h', 'D'};

// North opens 1D in third seat, East overcalls 2C, West raises, North
// doubles 3C, South bids and West may bid again.
std::vector<std::string> AfterOpeningDoubled(const char* partnersBid, const char* theirBid = "P")
{
    return {"P", "P", "1D", "2C", "P", "3C", "X", "P", partnersBid, theirBid};
}
constexpr TCallRec kThreeClubsDoubled{'3', 'c', 'D'};

const AfterDoubleRow kRows[] = {
    // This seat doubled twice: its own long major over partner's minor.
    {"LongMajorAfterOwnDouble", "AKJ432.A2.K32.32", OverTheirRaise("3C"), 3, kTwoHeartsDoubled, 'B', 's', '1'},
    // A fit for partner's major with game values: game, or the cheap raise
    // while the hand is short of 25 with the jack second.
    {"RaisePartnersMajorToGame", "AKJ2.32.AK2.AQ32", OverTheirRaise("2S"), 3, kTwoHeartsDoubled, 'B', 's', '4'},
    {"RaisePartnersMajorStaysLow", "AJ2.32.AKQ2.AKQ2", OverTheirRaise("2S"), 3, kTwoHeartsDoubled, 'B', 's', '1'},
    // Partner's two-level bid stands after the second takeout double.
    {"PartnersBidStandsAfterOwnDouble", "AK32.432.A2.AKQ2", kOverTheirNewSuit, 3, kOneHeartDoubled, 'P', 'b', 0},
    // Stronger: a jump in the unbid major, or notrump with their suit held.
    {"JumpInUnbidMajor", "AKJ2.432.A2.AKQ2", kOverTheirNewSuit, 3, kOneHeartDoubled, 'B', 's', '3'},
    {"JumpInNotrumpWithTheirSuitHeld", "AKJ2.AQ2.32.AK32", kOverTheirNewSuit, 3, kOneHeartDoubled, 'B', 't', '3'},
    // Four clubs and 25 points: five of partner's minor.
    {"RaiseWithFourCardsToFiveOfTheMinor", "AK2.32.AKQ2.AKJ2", OverTheirRaise("3C"), 3, kTwoHeartsDoubled, 'B', 'c', '5'},
    // No long suit: the pass, which stands where the caller would
    // otherwise go on after partner's cue bid.
    {"NoLongSuitPasses", "AK32.Q2.32.AKJ2", AfterOpeningDoubled("4C"), 3, kThreeClubsDoubled, 'P', 'b', 0},
    // Their five-level bid over partner's: a weak hand passes at once.
    {"TheirHighContractStands", "A32.K32.2.AKQ32", AfterOpeningDoubled("3H", "5C"), 3, kThreeClubsDoubled, 'P', 'b', 0},
    // Otherwise the long suit, by a jump with 21 points.
    {"LongSuitChosen", "A2.32.K2.AKQ432", AfterOpeningDoubled("3H"), 3, kThreeClubsDoubled, 'B', 'd', '1'},
    {"LongSuitChosenWithAJump", "A2.A2.K2.AKQJ32", AfterOpeningDoubled("3H"), 3, kThreeClubsDoubled, 'B', 'd', '5'},
};

INSTANTIATE_TEST_SUITE_P(Rows, CompetitiveAfterOwnDouble, ::testing::ValuesIn(kRows), RowNameOf<AfterDoubleRow>);

// The raise agrees partner's major; the long suit's jump is marked as the
// side's jump bid, the cheap long suit is not.
TEST(CompetitiveAfterOwnDoubleMarks, RaiseAgreesAndTheJumpIsMarked)
{
    const AfterDoubleRow& raise = kRows[1];
    ASSERT_STREQ(raise.Name, "RaisePartnersMajorToGame");
    Decide(raise);
    EXPECT_EQ(SideAgreedSuit(), 's');

    const AfterDoubleRow& cheap = kRows[9];
    ASSERT_STREQ(cheap.Name, "LongSuitChosen");
    Decide(cheap);
    EXPECT_FALSE(SideJumpBid());

    const AfterDoubleRow& jump = kRows[10];
    ASSERT_STREQ(jump.Name, "LongSuitChosenWithAJump");
    Decide(jump);
    EXPECT_TRUE(SideJumpBid());
}

} // namespace
