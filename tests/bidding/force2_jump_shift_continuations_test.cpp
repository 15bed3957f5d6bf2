// The fourth call after partner's jump shift: the continuations (ace asks,
// the raise into our long suit, the long-suit rules, the closing rules and
// the weak hands) and the last rules with the penalty double, each run on
// its own from fixed hands after fixed auctions in which partner has
// jump-shifted (hands are written spades.hearts.clubs.diamonds). What a
// rule leaves is checked: Done, the strain, Auction.NewLevel, the pass and
// the marks.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/hand_tests.h"
#include "bidding/responder_rebid/force2_jump_shift.h"
#include "bidding/responder_rebid/respond_force2_frame.h"
#include "core/auction_record.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::force2;
using namespace kestrix::test;

namespace {

constexpr i32 kNorth = 1, kWest = 4;

// What the rules left: decided, the strain and level (checked when a bid
// is expected), a pass chosen, and the agreed strain ('-': not checked).
struct Left {
    bool Done;
    WideChar Strain;
    WideChar Level;
    bool Pass = false;
    WideChar Agreed = '-';
    int Fixed = -1;  // LevelFixedF (-1: not checked)
};

struct JumpRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    Left Expected;
    WideChar Agreed = 'b';      // the side's agreed strain before the call
    bool DoneBefore = false;    // an earlier subgroup already decided
    WideChar StrainBefore = 'b';
    bool TwoOverOne = false;       // the side's two-over-one mark
    bool PartnerSplintered = false;
};

void PrintTo(const JumpRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

// The seat after the calls, its hand loaded, the suits the side has shown
// marked and the caller's flags cleared as the fourth call prepares them;
// then the entry values are read.
void LoadJumpShiftTurn(Force2Frame& f, const JumpRow& row)
{
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    SetConvs(row.Convs);
    if (row.Agreed != 'b') SetSideAgreedSuit(row.Agreed);
    if (row.TwoOverOne) MarkSideTwoOverOne();
    if (row.PartnerSplintered) SplinterBid.Bidder = PartnerLetter();
    MarkSuitsShownBySide();
    PassChosenF = false;
    LevelFixedF = false;
    f.Done = row.DoneBefore;
    LoadForce2Values(f);
    f.Strain = row.StrainBefore;
    Auction.NewLevel = '1';
}

void ExpectLeft(const Force2Frame& f, const JumpRow& row)
{
    SCOPED_TRACE(testing::Message() << "HCP " << HCP << " total " << TotalPts << " adjusted " << AdjPts);
    const Left& e = row.Expected;
    EXPECT_EQ(f.Done, e.Done);
    EXPECT_EQ(PassChosenF, e.Pass);
    if (!e.Pass) {
        EXPECT_EQ(f.Strain, e.Strain);
    }
    if (e.Done && !e.Pass) {
        EXPECT_EQ(Auction.NewLevel, e.Level);
    }
    if (e.Agreed != '-') {
        EXPECT_EQ(SideAgreedSuit(), e.Agreed);
    }
    if (e.Fixed >= 0) {
        EXPECT_EQ(LevelFixedF, e.Fixed == 1);
    }
}

// ---- The continuations ----

class JumpShiftContinuationRows : public ::testing::TestWithParam<JumpRow> {};

TEST_P(JumpShiftContinuationRows, DecideByTheRuleNamed)
{
    const JumpRow& row = GetParam();
    const PrefsRestore restore;
    Force2Frame f;
    LoadJumpShiftTurn(f, row);
    ASSERT_TRUE(PartnerJumpShifted());
    EXPECT_EQ(JumpShiftContinuations(f), Force2End::GoOn);
    ExpectLeft(f, row);
}

// North opens, South answers, North jump-shifts; South to call.
const std::vector<std::string> kClubsHeartsSpades = {"1C", "P", "1H", "P", "2SJ", "P"};
const std::vector<std::string> kClubsHeartsNotrump = {"1C", "P", "1H", "P", "2NJ", "P"};

const JumpRow kContinuationRows[] = {
    // A diamond raise agreed and 3NT from partner: Gerber with two aces
    // under inverted minor raises, else a pass of 3NT.
    {"GerberAfterAgreedMinorAtThreeNotrump", "A32.KQ4.32.AQ432", kNorth, {"1D", "P", "2D", "P", "3NJ", "P"},
     {{"VelInvMinorR", 1}}, {true, 'c', '4', false, 'd'}, 'd'},
    {"PassThreeNotrumpWithoutInvertedRaises", "A32.KQ4.32.AQ432", kNorth, {"1D", "P", "2D", "P", "3NJ", "P"},
     {{"VelInvMinorR", 0}}, {true, 'b', '1', true}, 'd'},
    // Partner's new suit is our five-card club suit: raised cheaply, also
    // over what an earlier subgroup decided; at game a pass.
    {"RaiseIntoOurLongSuit", "32.Q54.AJ842.K32", kNorth, {"1H", "P", "2H", "P", "4CJ", "P"}, {},
     {true, 'c', '1', false, 'c'}},
    {"RaiseIntoOurLongSuitReplacesEarlierCall", "32.Q54.AJ842.K32", kNorth, {"1H", "P", "2H", "P", "4CJ", "P"}, {},
     {true, 'c', '1', false, 'c'}, 'b', true, 't'},
    {"PassWhenPartnersSuitIsOursAtGame", "32.Q54.AJ842.K32", kNorth, {"1H", "P", "2H", "P", "5CJ", "P"}, {},
     {true, 'b', '1', true}},
    // Four spades facing the jump shift, two aces: partner's spades agreed
    // and Blackwood.
    {"AceAskAgreeingPartnersSuit", "AQ54.K5432.A2.K2", kNorth, kClubsHeartsSpades, {},
     {true, 't', '4', false, 's'}},
    // Seven good hearts over their four-level bid: hearts, level kept (not
    // the side's second suit again).
    {"SevenCardSuitOverTheirFourLevel", "2.AKQJ842.32.K32", kNorth, {"1C", "P", "1D", "P", "2SJ", "4D"}, {},
     {true, 'h', '1', false, '-', 0}},
    // Six hearts and four of partner's spades, weak: spades at the cheapest level.
    {"RaisePartnersSuitWithSixFour", "KJ54.Q98432.2.32", kNorth, kClubsHeartsSpades, {},
     {true, 's', '1', false, 's'}},
    // Six clubs and three of partner's hearts: hearts without Acol, else
    // the side's second suit again.
    {"LongSuitFirstMajorWithThree", "32.Q54.AKJ842.32", kNorth, {"1H", "P", "2C", "P", "3DJ", "P"},
     {{"ACOLF", 0}}, {true, 'h', '1', false, 'h'}},
    {"LongSuitSecondSuitAgain", "32.Q54.AKJ842.32", kNorth, {"1H", "P", "2C", "P", "3DJ", "P"}, {{"ACOLF", 1}},
     {true, 'c', '1'}},
    // Seven clubs and three of partner's first spades at game: spades.
    {"LongSuitFirstSuitAtGame", "Q32.2.AKJ8432.32", kNorth, {"1S", "P", "2C", "P", "4HJ", "P"}, {},
     {true, 's', '1', false, 's'}},
    // Seven clubs over partner's 3NT after our two-level answer: a pass,
    // or Gerber with the values for slam.
    {"LongMinorPassesThreeNotrump", "2.Q32.AKJ8432.32", kNorth, {"1S", "P", "2C", "P", "3NJ", "P"}, {},
     {true, 'b', '1', true}},
    {"LongMinorGerberOverThreeNotrump", "A.K32.AKQJ832.32", kNorth, {"1S", "P", "2C", "P", "3NJ", "P"}, {},
     {true, 'c', '4'}},
    // Their opening suit is our six-card suit: named, forcing to game.
    {"LongSuitTheirSuitIsOurs", "2.Q32.K32.AQJ432", kWest, {"1D", "2SJ", "P", "3C", "P", "3S", "P"}, {},
     {true, 'd', '1'}},
    // Balanced sixteen with all suits stopped after a two-over-one and
    // partner's 3NT: six notrump.
    {"SixNotrumpAfterTwoOverOne", "KQ3.AJ2.KJ32.Q32", kNorth, {"1S", "P", "2C", "P", "3NJ", "P"}, {},
     {true, 't', '6'}, 'b', false, 'b', true},
    // Thirteen points and three spades over partner's 2NT: back to spades.
    {"FirstMajorOverPartnersNotrump", "Q32.K54.AKJ84.32", kNorth, {"1S", "P", "2C", "P", "2NJ", "P"}, {},
     {true, 's', '1', false, 's'}},
    // Closing rules: four spades to raise (the side's first suit is named),
    // three notrump with the unbid suit stopped, a weak
    // preference to partner's well-held minor, the long or first suit of a
    // weak hand without stoppers, notrump with a flat weak hand.
    {"RaiseNamesTheFirstSuit", "KJ54.K9854.32.32", kNorth, kClubsHeartsSpades, {{"ACOLF", 1}},
     {true, 'c', '1', false, 'c'}},
    {"ThreeNotrumpWithUnbidSuitStopped", "Q2.KJ854.432.KQ2", kNorth, kClubsHeartsSpades, {{"ACOLF", 1}},
     {true, 't', '3', false, '-', 0}},
    {"WeakPreferenceToFirstMinor", "Q32.J854.Q32.J32", kNorth, kClubsHeartsSpades, {{"ACOLF", 1}},
     {true, 'c', '1', false, 'c', 0}},
    {"WeakFiveCardSuitWithoutStoppers", "AKJ.T9543.32.943", kNorth, kClubsHeartsSpades, {{"ACOLF", 1}},
     {true, 'h', '1', false, 'b', 1}},
    {"WeakFirstSuitWithoutStoppers", "Q32.QJ54.T32.932", kNorth, kClubsHeartsSpades, {{"ACOLF", 1}},
     {true, 'c', '1', false, 'c', 1}},
    {"WeakFlatHandNotrump", "J32.Q854.J32.Q32", kNorth, kClubsHeartsNotrump, {}, {true, 't', '1'}},
    // After hearts and spades partner's 3NT is passed by a weak balanced hand.
    {"WeakHandPassesThreeNotrumpAfterMajors", "QJ32.32.J432.Q32", kNorth, {"1H", "P", "1S", "P", "3NJ", "P"}, {},
     {true, 'b', '1', true}},
    // A 4-4-4-1 with the singleton in partner's clubs: 6NT even after an
    // earlier subgroup decided; not without Acol.
    {"SixNotrumpWithFourFourFourOne", "AKQ2.AK32.2.KQ32", kNorth, kClubsHeartsNotrump, {{"ACOLF", 1}},
     {true, 't', '6'}, 'b', true},
    {"DecidedCallStandsWithoutAcol", "AKQ2.AK32.2.KQ32", kNorth, kClubsHeartsNotrump, {{"ACOLF", 0}},
     {true, 'b', '1'}, 'b', true},
};

INSTANTIATE_TEST_SUITE_P(Rows, JumpShiftContinuationRows, ::testing::ValuesIn(kContinuationRows), RowNameOf<JumpRow>);

// ---- The last rules ----

class JumpShiftLastRuleRows : public ::testing::TestWithParam<JumpRow> {};

TEST_P(JumpShiftLastRuleRows, DecideByTheRuleNamedAndEndDecided)
{
    const JumpRow& row = GetParam();
    const PrefsRestore restore;
    Force2Frame f;
    LoadJumpShiftTurn(f, row);
    EXPECT_EQ(JumpShiftPenaltyDoubleAndEnd(f), Force2End::GoOn);
    ExpectLeft(f, row);
}

// West opens, North makes a jump overcall, South raises, North raises to
// game; South to call.
const std::vector<std::string> kJumpOvercallRaisedToGame = {"1C", "2H", "P", "3H", "P", "4H", "P"};

const JumpRow kLastRows[] = {
    // Below game over partner's suit: 1NT, or the first suit with values.
    {"NotrumpBelowGame", "K32.Q854.Q32.J32", kNorth, kClubsHeartsSpades, {}, {true, 't', '1'}},
    {"FirstSuitWithTenPoints", "K32.Q854.K32.Q32", kNorth, kClubsHeartsSpades, {}, {true, 'c', '1', false, 'c'}},
    // Over partner's 2NT a weak hand passes.
    {"WeakHandPassesPartnersNotrump", "J32.Q854.J32.Q32", kNorth, kClubsHeartsNotrump, {}, {true, 'b', '1', true}},
    // Partner's game: passed, also when the spades of the first bid were
    // chosen just before.
    {"PassPartnersGame", "Q32.K54.AJ842.32", kNorth, {"1S", "P", "2C", "P", "4HJ", "P"}, {},
     {true, 'b', '1', true}},
    // Facing the jump overcall at game a call already chosen becomes a pass.
    {"PassAtGameFacingJumpOvercall", "K32.Q854.Q32.J32", kWest, kJumpOvercallRaisedToGame, {},
     {true, 'b', '1', true}, 'h', true, 'h'},
    // After partner's splinter: Blackwood with the values, else the agreed
    // strain.
    {"AceAskAfterPartnersSplinter", "AKQ2.AKJ54.32.K2", kNorth, {"1H", "P", "2S", "P", "4CJ", "P"}, {},
     {true, 't', '4'}, 'h', false, 'b', false, true},
    {"AgreedStrainAfterPartnersSplinter", "K32.QJ954.32.K32", kNorth, {"1H", "P", "2S", "P", "4CJ", "P"}, {},
     {true, 'h', '1'}, 'h', false, 'b', false, true},
    // Partner, the overcaller, bids their suit below game: the agreed
    // strain stands.
    {"AgreedStrainAfterPartnersCueBid", "K32.QJ54.32.K432", kWest, {"1C", "2H", "P", "3H", "P", "4C", "P"}, {},
     {true, 'h', '1'}, 'h'},
    // Void in partner's three-level suit, weak: back to the first suit.
    {"WeakVoidBackToFirstSuit", "Q43.QJ5.Q765432.", kNorth, {"1C", "P", "1H", "P", "3DJ", "P"}, {},
     {true, 'c', '1', false, 'c', 1}},
    // A hand decided without a strain passes.
    {"DecidedWithoutStrainPasses", "K32.Q854.Q32.J32", kNorth, kClubsHeartsSpades, {}, {true, 'b', '1', true},
     'b', true},
    // A strain chosen by an earlier subgroup stands.
    {"DecidedStrainStands", "K32.Q854.Q32.J32", kNorth, kClubsHeartsSpades, {}, {true, 'd', '1'}, 'b', true, 'd'},
};

INSTANTIATE_TEST_SUITE_P(Rows, JumpShiftLastRuleRows, ::testing::ValuesIn(kLastRows), RowNameOf<JumpRow>);

// ---- The penalty double ----

// West opens, North jump-overcalls, West saves at five clubs over our game.
const std::vector<std::string> kTheirFiveLevelSave = {"1C", "2H", "3C", "4H", "5C", "P", "P"};

TEST(JumpShiftPenaltyDouble, DoublesTheirSaveOverPartnersJumpOvercall)
{
    const PrefsRestore restore;
    const JumpRow row{"Double", "A2.KJ54.32.KQ432", kWest, kTheirFiveLevelSave, {{"weak_OvercallF", 1}},
                      {true, 'b', '1'}, 'h', true, 'h'};
    Force2Frame f;
    LoadJumpShiftTurn(f, row);
    const i32 before = RecordedCallCount();
    EXPECT_EQ(JumpShiftPenaltyDoubleAndEnd(f), Force2End::Return);
    EXPECT_EQ(RecordedCallCount(), before + 1);  // one call, made here
    EXPECT_EQ(LastCallText(), "X");
    EXPECT_EQ(Auction.Contract.By, 'D');
    TCallRec fourth;
    SideFourthBid(fourth);
    EXPECT_EQ(fourth.Level, '5');
    EXPECT_EQ(fourth.Strain, 'c');
}

struct NoDoubleRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
};

void PrintTo(const NoDoubleRow& row, std::ostream* os) { *os << row.Name; }

class JumpShiftNoPenaltyDouble : public ::testing::TestWithParam<NoDoubleRow> {};

// Without the double the hand facing the jump overcall at game passes,
// through the decider's exit.
TEST_P(JumpShiftNoPenaltyDouble, PassesAtGameInstead)
{
    const NoDoubleRow& row = GetParam();
    const PrefsRestore restore;
    const JumpRow jr{row.Name, row.Hand, kWest, row.Calls, row.Convs, {true, 'b', '1', true}, 'h'};
    Force2Frame f;
    LoadJumpShiftTurn(f, jr);
    const i32 before = RecordedCallCount();
    EXPECT_EQ(JumpShiftPenaltyDoubleAndEnd(f), Force2End::GoOn);
    EXPECT_EQ(RecordedCallCount(), before);
    ExpectLeft(f, jr);
}

const NoDoubleRow kNoDoubleRows[] = {
    {"WithoutWeakJumpOvercalls", "A2.KJ54.32.KQ432", kTheirFiveLevelSave, {{"weak_OvercallF", 0}}},
    {"TooWeak", "32.KJ54.32.Q8432", kTheirFiveLevelSave, {{"weak_OvercallF", 1}}},
    // Partner has doubled the save already: a doubled contract is not
    // doubled again.
    {"TheirSaveAlreadyDoubled", "A2.KJ54.32.KQ432", {"1C", "2H", "3C", "4H", "5C", "X", "P"},
     {{"weak_OvercallF", 1}}},
};

INSTANTIATE_TEST_SUITE_P(Rows, JumpShiftNoPenaltyDouble, ::testing::ValuesIn(kNoDoubleRows), RowNameOf<NoDoubleRow>);

} // namespace
