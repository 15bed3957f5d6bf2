// Stage 1's first rules of the rebid after opener's new suit: partner's cue
// bid of the opponents' suit, raises, preference for the first suit, the
// fourth-suit group and notrump over the opponents' suit. Each row sets up
// responder's fourth call (hands spades.hearts.clubs.diamonds; North deals)
// and runs the rules on the decider's entry values.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/responder_rebid/new_bd_frame.h"
#include "core/conventions.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::responder_rebid;
using namespace kestrix::test;

namespace {

struct RuleRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    WideChar OppLastSuit;  // the caller's value
    bool Done;             // what the rules leave
    WideChar Strain;
    WideChar Level;
    bool LevelFixed = false;
    bool Acol = false;
    bool TwoOverOne = false;  // South's answer is marked two-over-one, as the response rules mark it
};

void PrintTo(const RuleRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class NewBdFirstRules : public ::testing::TestWithParam<RuleRow> {
protected:
    void TearDown() override { SetConvs({{"ACOLF", 0}}); }
};

TEST_P(NewBdFirstRules, DecideTheirCall)
{
    const RuleRow& row = GetParam();
    SetUpTurn(row.Hand, 1, row.Calls);
    SetConvs({{"ACOLF", row.Acol ? 1 : 0}});
    if (row.TwoOverOne) MarkSideTwoOverOne();
    PassChosenF = false;
    LevelFixedF = false;
    Auction.NewLevel = '1';
    NewBdFrame f;
    f.OppLastSuit = row.OppLastSuit;
    LoadNewBdValues(f);
    NewBdCueRaiseFourthSuitRules(f);
    EXPECT_EQ(f.Done, row.Done);
    EXPECT_EQ(f.Strain, row.Strain);
    EXPECT_EQ(Auction.NewLevel, row.Level);
    EXPECT_EQ(LevelFixedF, row.LevelFixed);
}

// West overcalls North's 1C with 1H; after South's 1S North cue-bids 2H.
const std::vector<std::string> kCueBid = {"1C", "1H", "1S", "P", "2H", "P"};
// North rebids 1H after South's 1D, then 1S after South's 1H.
const std::vector<std::string> kOneLevel = {"1C", "P", "1D", "P", "1H", "P"};
const std::vector<std::string> kFourthSuit = {"1C", "P", "1H", "P", "1S", "P"};
const std::vector<std::string> kMajorThenClubs = {"1H", "P", "1S", "P", "2C", "P"};
// West's 1H overcall and North's new suit, 2D.
const std::vector<std::string> kOverTheirSuit = {"1C", "1H", "1S", "P", "2D", "P"};
// A two-over-one in clubs and opener's diamonds.
const std::vector<std::string> kTwoOverOne = {"1S", "P", "2C", "P", "2D", "P"};

const RuleRow kRows[] = {
    // Partner's cue bid: notrump with their suit stopped, a jump to 3NT with
    // 10 or more points after a one-level answer.
    {"CueBidStoppedJumpsToThreeNotrump", "AKJ43.K32.Q2.432", kCueBid, 'h', true, 't', '3', true},
    {"CueBidStoppedWeakBidsNotrump", "QJ432.K32.Q2.432", kCueBid, 'h', true, 't', '1', true},
    // Not stopped: a new four-card suit, else the own second suit.
    {"CueBidUnstoppedNewFourCardSuit", "5432.32.AQ4.KJ43", kCueBid, 'h', true, 'd', '1', true},
    {"CueBidUnstoppedFallsBackToOwnSuit", "76543.32.AQ4.KJ4", kCueBid, 'h', true, 's', '1', true},
    {"CueBidUnstoppedFiveClubsPrefersFirstSuit", "AKJ4.32.Q5432.43", kCueBid, 'h', true, 'c', '1', true},
    // Four cards in partner's major: a jump with 13 or more after a one-level
    // answer, the cheapest raise with 10 to 12.
    {"RaiseOfPartnersMajorJumps", "A32.KQ43.32.AQ32", kOneLevel, ' ', true, 'h', '3'},
    {"RaiseOfPartnersMajorCheapest", "K32.KQ43.32.Q432", kOneLevel, ' ', true, 'h', '1'},
    // Four cards in opener's major: game with 13 or more; with 10 to 12 the
    // cheapest level, fixed.
    {"FirstMajorGame", "KQ43.AJ43.32.K32", kMajorThenClubs, ' ', true, 'h', '4'},
    {"FirstMajorInvitesFixed", "KQ43.AJ43.32.J32", kMajorThenClubs, ' ', true, 'h', '1', true},
    // The fourth suit, a minor, stopped: 3NT with 13, 2NT with 11 or 12.
    {"FourthSuitStoppedThreeNotrump", "A32.KQ43.32.KJ32", kFourthSuit, ' ', true, 't', '3'},
    {"FourthSuitStoppedTwoNotrump", "A32.KQ43.32.Q432", kFourthSuit, ' ', true, 't', '2'},
    // A two-over-one minor with three cards in opener's spades: the cheapest
    // preference with 11 or 12 (here over opener's clubs below the answer's
    // diamonds), a jump with 13 or more over two suits below spades.
    {"TwoOverOnePreferenceCheapest", "K32.32.32.AQ5432", {"1S", "P", "2D", "P", "3C", "P"}, ' ', true, 's', '1',
     false, true, true},
    {"TwoOverOnePreferenceJumps", "K32.32.AKQ432.Q2", kTwoOverOne, ' ', true, 's', '3', false, true, true},
    // Too strong to raise partner's four-card spades, balanced with the
    // fourth suit stopped: 3NT.
    {"BalancedOpeningThreeNotrump", "AQ32.KQ32.K2.AJ2", kFourthSuit, ' ', true, 't', '3'},
    // Over the opponents' suit with 13 or more and it stopped: 3NT over a
    // two-level contract; with 16 or more, short in both of partner's suits,
    // a cue bid of their suit.
    {"OverTheirSuitNotrump", "AKJ43.K32.Q2.J43", kOverTheirSuit, 'h', true, 't', '3'},
    {"OverTheirSuitCueBid", "AKJ43.A32.K32.Q4", kOverTheirSuit, 'h', true, 'h', '1'},
};

INSTANTIATE_TEST_SUITE_P(Rows, NewBdFirstRules, ::testing::ValuesIn(kRows), RowNameOf<RuleRow>);

} // namespace

namespace {

TEST(NewBdFourthSuitGroup, TakesBackTheJumpShiftItsSearchMarked)
{
    // The side bid clubs, diamonds, hearts; South holds three spades: the
    // search for the fourth suit marks a jump shift into spades, so the group
    // cannot decide, and the mark is taken back with the side's flag.
    SetUpTurn("K32.A32.Q32.KJ32", 1, {"1C", "P", "1D", "P", "1H", "P"});
    PassChosenF = false;
    SetSideFlag(true);
    NewBdFrame f;
    LoadNewBdValues(f);
    ASSERT_FALSE(f.JumpShifted);
    NewBdFourthSuitGroup(f);
    EXPECT_FALSE(f.Done);
    EXPECT_FALSE(HasJumpShifted());
    bool sideFlag = true;
    GetSideFlag(sideFlag);
    EXPECT_FALSE(sideFlag);
}

} // namespace
