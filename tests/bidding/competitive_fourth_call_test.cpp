// The competitive fourth call: the six-six rebid, the rules below game with
// the side's flag set, the head rules at game or without it, and the
// closing step, from fixed hands after fixed auctions (hands are written
// spades.hearts.clubs.diamonds; North deals unless a row says otherwise).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/responder_rebid/entries.h"
#include "core/auction_record.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// What the decider hands back: 'B' a bid (strain and level), 'P' the pass,
// 'M' a call made by the decider, '-' the turn left to the caller.
struct Outcome {
    char Kind = '-';
    WideChar Strain = 'b';
    WideChar Level = 0;
};

struct CompetitiveRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    bool SideFlag;              // the side's flag as its earlier call left it
    char Kind;
    WideChar Strain;            // for a bid
    WideChar Level;             // Auction.NewLevel for a bid, 0 unchecked
    const char* MadeCall = "";  // the call recorded for 'M'
    i32 Dealer = 1;
    bool DoubledSinceLastCall = false;  // the call flag the caller's steps leave
};

void PrintTo(const CompetitiveRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

Outcome Decide(const CompetitiveRow& row)
{
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    SetSideFlag(row.SideFlag);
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

class CompetitiveFourthCall : public ::testing::TestWithParam<CompetitiveRow> {};

TEST_P(CompetitiveFourthCall, DecidesByTheRuleNamed)
{
    const CompetitiveRow& row = GetParam();
    const i32 before = [&] {
        SetUpTurn(row.Hand, row.Dealer, row.Calls);
        return RecordedCallCount();
    }();
    const Outcome out = Decide(row);
    EXPECT_EQ(out.Kind, row.Kind);
    if (row.Kind == 'B') {
        EXPECT_EQ(out.Strain, row.Strain);
        if (row.Level != 0) {
            EXPECT_EQ(out.Level, row.Level);
        }
    }
    // Only a call the decider says it made is in the auction.
    EXPECT_EQ(RecordedCallCount() - before, row.Kind == 'M' ? 1 : 0);
    if (row.Kind == 'M') {
        EXPECT_EQ(LastCallText(), row.MadeCall);
    }
}

// North opened 1S, East overcalled 2C, South bid 2H, West raised to 3C.
const std::vector<std::string> kOverTheirRaise = {"1S", "2C", "2H", "3C"};
// North opened 1D, East overcalled 1S, South bid 2C, West jumped to 3S.
const std::vector<std::string> kOverTheirJump = {"1D", "1S", "2C", "3S"};

const CompetitiveRow kRows[] = {
    // The six-six hand rebids partner's suit at the cheapest level; 6-5 does not.
    {"SixSixRebidsSecondSuit", "AKQJ32.2..KQJ432", kOverTheirRaise, true, 'B', 'h', '1'},
    {"SixFiveGoesOnToTheLongSuit", "AKQJ32.2.2.KQJ43", kOverTheirRaise, true, 'B', 's', '1'},
    // Below game with the flag: a weak hand passes at the three level.
    {"WeakHandPasses", "AKJ32.Q2.32.J432", kOverTheirRaise, true, 'P', 'b', 0},
    {"ThirteenPointsBidTheLongSuit", "AKJ32.K2.32.Q432", kOverTheirRaise, true, 'B', 's', '1'},
    {"ThreeCardsRaisePartnersMajor", "AKJ32.Q92.32.K43", kOverTheirRaise, true, 'B', 'h', '1'},
    {"NoLongestSuitBidsTheOtherFour", "AK32.Q2.32.AK32", kOverTheirRaise, true, 'B', 'd', '1'},
    {"SolidMinorWithTheirSuitStoppedGoesToFive", "A2.32.K2.AKQT432", kOverTheirJump, true, 'B', 'd', '5'},
    {"NinthCardThirdIsNotSolidEnoughNotrump", "A2.32.K2.AK97432", kOverTheirJump, true, 'B', 't', '1'},
    {"FourClubsRaisePartnersMinor", "32.A2.KJ32.AKQ43", kOverTheirJump, true, 'B', 'c', '1'},
    {"ThreeClubsBidTheLongSuit", "32.A2.KJ3.AKQ432", kOverTheirJump, true, 'B', 'd', '1'},
    // After the side's takeout double and partner's four-card major.
    {"TakeoutDoublerWithGameValuesRaises", "AK2.AKJ2.2.AKQ32", {"1C", "X", "2C", "2H", "3C"}, true, 'B', 'h', '1', "", 2},
    {"TakeoutDoublerWithoutThemPasses", "A32.KJ32.2.AK432", {"1C", "X", "2C", "2H", "3C"}, true, 'P', 'b', 0, "", 2},
    // Without the flag: their contract is doubled with the values and clubs,
    // passed without them.
    {"ClosingStepDoublesTheirContract", "AKJ32.2.AKJT9.32", kOverTheirRaise, false, 'M', 'b', 0, "X"},
    {"ClosingStepPasses", "AKJ32.Q2.32.J432", kOverTheirRaise, false, 'P', 'b', 0},
    // Partner's cue bid of their suit, the long suit theirs too: the turn
    // stays with the caller.
    {"PartnersCueBidLeftToTheCaller", "AKJ2.Q2.J5432.32", {"1S", "2C", "3C", "P"}, false, '-', 'b', 0},
    // Partner's negative double: the answer to it makes the seat's one call
    // (its notrump with their spades held).
    {"NegativeDoubleAnswerMakesTheCall", "K32.Q2.AJ432.432", {"1C", "1S", "XN", "P"}, false, 'M', 'b', 0, "2N", 1,
     true},
};

INSTANTIATE_TEST_SUITE_P(Rows, CompetitiveFourthCall, ::testing::ValuesIn(kRows), RowNameOf<CompetitiveRow>);

TEST(CompetitiveFourthCallAgreement, PartnersSuitRaisedBelowGameIsAgreed)
{
    SetUpTurn("AKJ32.Q92.32.K43", 1, kOverTheirRaise);
    SetSideFlag(true);
    ASSERT_EQ(SideAgreedSuit(), 'b');
    bool bidReady = false, passWanted = false, callMade = false;
    WideChar strain = 'b';
    CompetitiveFourthCallDecider(bidReady, passWanted, callMade, strain);
    EXPECT_EQ(strain, 'h');
    EXPECT_EQ(SideAgreedSuit(), 'h');
}

} // namespace
