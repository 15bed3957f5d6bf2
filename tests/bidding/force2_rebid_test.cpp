// The fourth call after a forcing response: the values read at entry, the
// step that agrees a strain and sets the level, and the rule groups, from
// fixed hands after fixed auctions (hands are written spades.hearts.clubs.
// diamonds; North deals). The call itself is made by the rules of opener's
// new-suit auctions after the hand-off, so the groups are checked by what
// they leave decided: Done, the strain and Auction.NewLevel.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/hand_tests.h"
#include "bidding/responder_rebid/entries.h"
#include "bidding/responder_rebid/respond_force2_frame.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::force2;
using namespace kestrix::test;

namespace {

// The marks earlier calls of the auction leave, set as the rules that made
// those calls set them.
struct AuctionMarks {
    WideChar Agreed = 'b';
    bool JumpBid = false;
    bool CueBid = false;
    bool TwoOverOne = false;
    bool GameForce = false;  // the side's SideFlag byte
};

void SetMarks(const AuctionMarks& m)
{
    if (m.Agreed != 'b') SetSideAgreedSuit(m.Agreed);
    if (m.JumpBid) MarkSideJumpBid();
    if (m.CueBid) MarkSideCueBid();
    if (m.TwoOverOne) MarkSideTwoOverOne();
    if (m.GameForce) SetSideFlag(true);
}

// The seat after `calls` is set up as the deal's start and the auction
// leave it, the marks are set, the suits the side has shown marked as the
// fourth call marks them before it hands over, and the entry values read.
void LoadTurn(Force2Frame& f, const char* hand, const std::vector<std::string>& calls, const AuctionMarks& marks = {})
{
    SetUpTurn(hand, 1, calls);
    SetMarks(marks);
    MarkSuitsShownBySide();
    LoadForce2Values(f);
}

// What a group left decided.
struct Outcome {
    bool Done;
    WideChar Strain;
    WideChar Level;  // Auction.NewLevel, checked when Done
};

struct GroupRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    AuctionMarks Marks;
    std::vector<ConvSetting> Convs;
    Outcome Expected;
    bool Advanced = true;
};

void PrintTo(const GroupRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

void ExpectOutcome(const Force2Frame& f, const GroupRow& row)
{
    EXPECT_EQ(f.Done, row.Expected.Done) << row.Name;
    if (!row.Expected.Done) return;
    EXPECT_EQ(f.Strain, row.Expected.Strain) << row.Name;
    EXPECT_EQ(Auction.NewLevel, row.Expected.Level) << row.Name;
}

// The row's settings hold for the row only: the cards and the player level
// are put back after it.
class RestorePrefs {
public:
    RestorePrefs() : prefs_(Prefs), cards_(ConvCards) {}
    ~RestorePrefs()
    {
        Prefs = prefs_;
        ConvCards = cards_;
    }
    RestorePrefs(const RestorePrefs&) = delete;
    RestorePrefs& operator=(const RestorePrefs&) = delete;

private:
    TPrefsRec prefs_;
    TPrefsRec cards_;
};

template <class Group>
void RunGroupRow(const GroupRow& row, Group group)
{
    const RestorePrefs restore;
    Force2Frame f;
    LoadTurn(f, row.Hand, row.Calls, row.Marks);
    SetConvs(row.Convs);
    Prefs.Advanced = row.Advanced ? 1 : 0;
    Auction.NewLevel = '1';
    group(f);
    ExpectOutcome(f, row);
}

TEST(Force2Entry, ReadsTheSidesCallsAndTheHandAndClearsTheCallFlag)
{
    // North opens 1S, South answers 2C, North rebids 2H: South's fourth call.
    SetUpTurn("32.K4.AKQJ732.Q2", 1, {"1S", "P", "2C", "P", "2H", "P"});
    SetSideCallFlag();
    Force2Frame f;
    f.Done = true;
    f.Strain = 'h';
    LoadForce2Values(f);

    EXPECT_TRUE(f.Done);  // the caller's flag starts the decider's own
    EXPECT_EQ(f.Strain, 'b');
    EXPECT_FALSE(SideCallFlag());
    EXPECT_EQ(f.First.Level, '1');
    EXPECT_EQ(f.First.Strain, 's');
    EXPECT_EQ(f.Second.Strain, 'c');
    EXPECT_EQ(f.Third.Strain, 'h');
    EXPECT_EQ(f.Last.Strain, 'h');
    EXPECT_EQ(f.LastSuit, kHearts);
    EXPECT_EQ(f.LastLen, 2);
    EXPECT_EQ(CurSuit, kHearts);  // the cursor stays on Last's suit
    EXPECT_EQ(f.SecondSuit, kClubs);
    EXPECT_EQ(f.FirstLen, 2);
    EXPECT_EQ(f.LongSuit, kClubs);
    EXPECT_EQ(f.LongStrain, 'c');
    EXPECT_EQ(f.LongLen, 7);
    EXPECT_EQ(f.SevenCardStrain, 'c');
    EXPECT_EQ(f.OppLastSuit, ' ');
    EXPECT_FALSE(f.JumpShifted);
}

TEST(Force2Entry, LongSuitIsNoneWhenTwoSuitsShareTheLength)
{
    SetUpTurn("AQ32.K4.KJ32.Q32", 1, {"1S", "P", "2C", "P", "2H", "P"});
    Force2Frame f;
    LoadForce2Values(f);
    EXPECT_EQ(f.LongSuit, 0);
    EXPECT_EQ(f.LongStrain, 'b');
    EXPECT_EQ(f.LongLen, 0);
    EXPECT_EQ(f.SevenCardStrain, '0');
}

// ---- Agreeing the strain and choosing the level ----

struct AgreeRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    WideChar Chosen;      // the strain the calling rule chose
    WideChar Strain;      // after the step: the chosen strain or the ace ask
    WideChar Level;
    bool JumpMarked;
};

void PrintTo(const AgreeRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class AgreeStrain : public ::testing::TestWithParam<AgreeRow> {};

TEST_P(AgreeStrain, RecordsTheStrainAndSetsTheLevelOrAsksForAces)
{
    const AgreeRow& row = GetParam();
    Force2Frame f;
    LoadTurn(f, row.Hand, row.Calls);
    f.Strain = row.Chosen;
    AgreeStrainChooseLevel(f);

    EXPECT_TRUE(f.Done);
    EXPECT_EQ(f.Agreed, row.Chosen);
    // The side's stored agreement never holds notrump.
    EXPECT_EQ(SideAgreedSuit(), row.Chosen == 't' ? 'b' : row.Chosen);
    EXPECT_EQ(f.Strain, row.Strain);
    EXPECT_EQ(Auction.NewLevel, row.Level);
    EXPECT_EQ(SideJumpBid(), row.JumpMarked);
    // Last (North's rebid) differs from South's first answer in every row.
    EXPECT_TRUE(SideCallFlag());
}

const AgreeRow kAgreeRows[] = {
    {"MinorAtTheCheapestLevel", "Q32.KJ54.AQ32.32", {"1C", "P", "1H", "P", "2C", "P"}, 'c', 'c', '1', false},
    {"NotrumpAtTheCheapestLevel", "Q32.KJ54.AQ32.32", {"1C", "P", "1H", "P", "2C", "P"}, 't', 't', '1', false},
    {"SpadesBelowTheFourLevelCheapest", "KJ54.Q32.AQ32.32", {"1C", "P", "1H", "P", "2C", "P"}, 's', 's', '1', false},
    {"HeartsOverATwoLevelContractAtFive", "Q32.KJ54.AQ32.32", {"1C", "P", "1H", "P", "2C", "P"}, 'h', 'h', '5',
     false},
    {"SpadesOverAFourLevelContractAtFive", "KJ54.Q32.AQ32.32", {"1C", "P", "1S", "P", "4C", "P"}, 's', 's', '5',
     false},
    // Over a three-level contract in a minor the five-level call is a jump.
    {"HeartsOverThreeClubsJumpsToFive", "Q32.KJ54.AQ32.32", {"1C", "P", "1H", "P", "3C", "P"}, 'h', 'h', '5', true},
    {"HeartsOverThreeOfAMajorCheapest", "Q32.KJ54.AQ32.32", {"1S", "P", "2C", "P", "3H", "P"}, 'h', 'h', '1',
     false},
    // Three cards of Last's suit headed by the queen with 22 points: Blackwood.
    {"StrongTrumpsAskForAces", "A2.AQ5.AKQJ73.K2", {"1H", "P", "2C", "P", "3H", "P"}, 'h', 't', '4', false},
    // The same hand short of the values for slam.
    {"WeakerTrumpsStayAtTheirLevel", "32.Q54.AKQJ73.K2", {"1H", "P", "2C", "P", "3H", "P"}, 'h', 'h', '1', false},
};

INSTANTIATE_TEST_SUITE_P(Rows, AgreeStrain, ::testing::ValuesIn(kAgreeRows), RowNameOf<AgreeRow>);

// ---- The passed partner, the four-level ace asks and the cue-bid passes ----

class FirstGroups : public ::testing::TestWithParam<GroupRow> {};

TEST_P(FirstGroups, DecideByTheRuleNamed) { RunGroupRow(GetParam(), Force2PassedPartnerAndAceAsks); }

const GroupRow kFirstGroupRows[] = {
    // Partner raised our hearts to game; 23 points and no weak doubleton.
    {"AceAskOverPartnersMajorGame", "A2.AKJ54.KQ3.AQ2", {"1C", "P", "1H", "P", "4H", "P"}, {'h'}, {},
     {true, 't', '4'}},
    {"NoAceAskWithStrongTwosOn", "A2.AKJ54.KQ3.AQ2", {"1C", "P", "1H", "P", "4H", "P"}, {'h'},
     {{"TwoStrongBidF", 1}}, {false, 'b', '1'}},
    {"NoAceAskWithoutAnAgreedMajorOrCueBid", "A2.AKJ54.KQ3.AQ2", {"1C", "P", "1H", "P", "4H", "P"}, {}, {},
     {false, 'b', '1'}},
    // Gerber on makes an ace ask over four hearts unsuitable: after a jump
    // bid the Advanced player bids hearts at the cheapest level.
    {"AfterJumpBidCheapestAtAdvancedLevel", "A2.AKJ54.KQ3.AQ2", {"1C", "P", "1H", "P", "4H", "P"},
     {'h', true}, {{"GerberF", 1}, {"BlackWoodF", 0}}, {true, 'h', '1'}},
    {"AfterJumpBidNoCallBelowAdvancedLevel", "A2.AKJ54.KQ3.AQ2", {"1C", "P", "1H", "P", "4H", "P"},
     {'h', true}, {{"GerberF", 1}, {"BlackWoodF", 0}}, {false, 'b', '1'}, false},
    // Below game after our repeated suit and a cue bid: 3NT.
    {"ThreeNotrumpAfterCueBid", "K2.KJ54.Q43.Q32", {"1C", "P", "1H", "P", "3H", "P"}, {'b', false, true}, {},
     {true, 't', '3'}},
    {"NoNotrumpWithoutCueBid", "K2.KJ54.Q43.Q32", {"1C", "P", "1H", "P", "3H", "P"}, {}, {}, {false, 'b', '1'}},
};

INSTANTIATE_TEST_SUITE_P(Rows, FirstGroups, ::testing::ValuesIn(kFirstGroupRows), RowNameOf<GroupRow>);

// ---- The cue-bid chain ----

class CueBidChain : public ::testing::TestWithParam<GroupRow> {};

TEST_P(CueBidChain, DecidesByTheRuleNamed) { RunGroupRow(GetParam(), Force2CueBidChain); }

const GroupRow kCueBidRows[] = {
    // After our jump raise partner cue-bids: with 19 points and no ace left
    // to show, an ace ask.
    {"AceAskAfterJumpBidWithValues", "KQ2.KQJ54.KQ3.K2", {"1H", "P", "3H", "P", "3S", "P"}, {'h', true, true}, {},
     {true, 't', '4'}},
    // A weaker hand with no ace: four of the agreed major, level fixed.
    {"AgreedMajorAtFourWithNoAceToShow", "Q32.KJ54.QJ3.K32", {"1H", "P", "3H", "P", "3S", "P"},
     {'h', true, true}, {}, {true, 'h', '4'}},
    // Without the jump partner's new suit is answered with the next control
    // cue bid (the diamond king), the level left to the call's entry.
    {"PartnersNewSuitAnsweredWithACueBid", "Q32.KJ54.QJ3.K32", {"1H", "P", "3H", "P", "3S", "P"},
     {'h', false, true}, {}, {true, 'd', '1'}},
    // With no control to show: the agreed major at the cheapest level.
    {"PartnersNewSuitAnsweredInTheAgreedMajor", "Q32.KJ54.QJ3.Q32", {"1H", "P", "3H", "P", "3S", "P"},
     {'h', false, true}, {}, {true, 'h', '1'}},
    {"NothingWithoutACueBid", "Q32.KJ54.QJ3.K32", {"1H", "P", "3H", "P", "3S", "P"}, {'h', true, false}, {},
     {false, 'b', '1'}},
    // With no strain agreed there is nothing to bid at four: no call is
    // chosen without a strain.
    {"NoAgreedStrainCallWithNothingAgreed", "Q32.KJ54.QJ3.K32", {"1H", "P", "3H", "P", "3S", "P"},
     {'b', true, true}, {}, {false, 'b', '1'}},
};

INSTANTIATE_TEST_SUITE_P(Rows, CueBidChain, ::testing::ValuesIn(kCueBidRows), RowNameOf<GroupRow>);

TEST(CueBidChain, AgreedMajorAtFourFixesTheLevel)
{
    Force2Frame f;
    LoadTurn(f, "Q32.KJ54.QJ3.K32", {"1H", "P", "3H", "P", "3S", "P"}, {'h', true, true});
    LevelFixedF = false;
    Force2CueBidChain(f);
    EXPECT_TRUE(LevelFixedF);
}

// Their five-level save over our agreed spades after their overcall is
// doubled by the decider itself, which then hands nothing on.
TEST(CueBidChain, DoublesTheirFiveLevelSaveAndMakesOneCall)
{
    SetUpTurn("A32.32.KQ32.A432", 1, {"1S", "2H", "3H", "4H", "4S", "5H", "P", "P"});
    SetSideAgreedSuit('s');
    MarkSideCueBid();
    const i32 before = RecordedCallCount();
    RespondForce2Decider(false);
    EXPECT_EQ(RecordedCallCount(), before + 1);
    EXPECT_EQ(LastCallText(), "X");
    EXPECT_FALSE(SideCueBid());
}

// ---- Ace asks after notrump, the splinter, two-over-one and strong hands ----

// The mark the responder's rules leave after a two-level answer in a new suit.
const AuctionMarks kTwoOverOne{'b', false, false, true};

class NotrumpAceAsks : public ::testing::TestWithParam<GroupRow> {};

TEST_P(NotrumpAceAsks, DecideByTheRuleNamed) { RunGroupRow(GetParam(), Force2AceAsksAfterNotrump); }

const GroupRow kNotrumpAceAskRows[] = {
    // Partner's 2NT after our two-over-one: spade support headed by two
    // honours, 20 points and two aces: the ace ask over notrump is Gerber.
    {"AceAskOverPartnersNotrumpRebid", "KQ3.A2.AKJ32.K32", {"1S", "P", "2C", "P", "2N", "P"}, kTwoOverOne, {},
     {true, 'c', '4'}},
    {"NoAceAskWithoutSupportHonours", "KJ3.A2.AKQ32.K32", {"1S", "P", "2C", "P", "2N", "P"}, kTwoOverOne, {},
     {false, 'b', '1'}},
    {"NoAceAskAfterAOneLevelAnswer", "KQ3.A2.AKJ32.K32", {"1S", "P", "1N", "P", "2N", "P"}, {}, {},
     {false, 'b', '1'}},
};

INSTANTIATE_TEST_SUITE_P(Rows, NotrumpAceAsks, ::testing::ValuesIn(kNotrumpAceAskRows), RowNameOf<GroupRow>);

class TwoOverOneAnswers : public ::testing::TestWithParam<GroupRow> {};

TEST_P(TwoOverOneAnswers, DecideByTheRuleNamed) { RunGroupRow(GetParam(), Force2TwoOverOneContinuations); }

const GroupRow kTwoOverOneRows[] = {
    // Balanced with two aces over partner's 2NT after our 2C: a notrump slam
    // try, 4NT with 16-17, 6NT with more.
    {"FourNotrumpWithSixteen", "A32.KQ3.AQ32.J32", {"1S", "P", "2C", "P", "2N", "P"}, kTwoOverOne, {{"ACOLF", 1}},
     {true, 't', '4'}},
    {"SixNotrumpWithEighteenOrMore", "A32.KQ3.AQ32.KJ2", {"1S", "P", "2C", "P", "2N", "P"}, kTwoOverOne, {{"ACOLF", 1}},
     {true, 't', '6'}},
    // Flat with every suit stopped: 6NT without the slam try.
    {"SixNotrumpFlatWithAllSuitsStopped", "A32.KQ3.AQ3.KJ32", {"1S", "P", "2H", "P", "2N", "P"}, kTwoOverOne,
     {{"ACOLF", 0}}, {true, 't', '6'}},
    // Three spades and 16 points: four of partner's major without the
    // forcing notrump, spades at the level held with it.
    {"GameInPartnersMajor", "A32.KQ3.AQ32.J32", {"1S", "P", "2C", "P", "2N", "P"}, kTwoOverOne,
     {{"ACOLF", 0}, {"Forcing1NTF", 0}}, {true, 's', '4'}},
    {"PartnersMajorWithTheForcingNotrump", "A32.KQ3.AQ32.J32", {"1S", "P", "2C", "P", "2N", "P"}, kTwoOverOne,
     {{"ACOLF", 0}, {"Forcing1NTF", 1}}, {true, 's', '1'}},
    {"NothingAfterAOneLevelAnswer", "A32.KQ3.AQ32.J32", {"1S", "P", "1N", "P", "2N", "P"}, {},
     {{"ACOLF", 1}}, {false, 'b', '1'}},
};

INSTANTIATE_TEST_SUITE_P(Rows, TwoOverOneAnswers, ::testing::ValuesIn(kTwoOverOneRows), RowNameOf<GroupRow>);

class StrongHands : public ::testing::TestWithParam<GroupRow> {};

TEST_P(StrongHands, DecideByTheRuleNamed) { RunGroupRow(GetParam(), Force2StrongHands); }

const GroupRow kStrongHandRows[] = {
    // Partner's 1S after 1C-1H: four spades, a singleton club and 14 HCP.
    {"GameInPartnersMajorWithShortness", "KQ54.AQJ432.2.Q2", {"1C", "P", "1H", "P", "1S", "P"}, {}, {},
     {true, 's', '4'}},
    {"NoGameOnceAStrainIsAgreed", "KQ54.AQJ432.2.Q2", {"1C", "P", "1H", "P", "1S", "P"}, {'h'}, {},
     {false, 'b', '1'}},
    // Hearts agreed after 1S-2H-3H: 22 HCP and two aces ask for aces.
    {"AceAskWithTheAgreedStrain", "A2.AKQJ4.KQ3.K32", {"1S", "P", "2H", "P", "3H", "P"}, {'h'}, {},
     {true, 't', '4'}},
    // A void, three aces and five hearts: six of the agreed strain.
    {"SlamWithVoidAndThreeAces", ".AKQJ43.AQ32.A32", {"1S", "P", "2H", "P", "3H", "P"}, {'h'}, {},
     {true, 'h', '6'}},
};

INSTANTIATE_TEST_SUITE_P(Rows, StrongHands, ::testing::ValuesIn(kStrongHandRows), RowNameOf<GroupRow>);

// A singleton club facing partner's clubs and four of partner's 1S: the
// splinter jump in clubs with a modest hand; a strong hand takes it back
// and looks for slam, keeping what the splinter wrote for the later rules.
TEST(Splinter, RaisesPartnersSecondSuitAndIsWithdrawnWithAStrongHand)
{
    const RestorePrefs restore;
    Force2Frame f;
    LoadTurn(f, "KQ54.QJ432.2.A43", {"1C", "P", "1H", "P", "1S", "P"});
    SetConvs({{"SplinterF", 1}, {"GerberF", 0}, {"BlackWoodF", 1}});
    Force2SplintersAndOvercallAceAsk(f);
    EXPECT_TRUE(f.Done);
    EXPECT_EQ(f.Strain, 'c');
    EXPECT_EQ(SplinterBid.Bidder, BidLetter);

    Force2Frame strong;
    LoadTurn(strong, "AQ54.AJ432.2.AK3", {"1C", "P", "1H", "P", "1S", "P"});
    Force2SplintersAndOvercallAceAsk(strong);
    EXPECT_FALSE(strong.Done);
    EXPECT_EQ(strong.Strain, 'c');
    EXPECT_FALSE(SplinterAlert);
    EXPECT_EQ(SideAgreedSuit(), 'b');
    EXPECT_EQ(SplinterBid.Bidder, BidLetter);
}

// ---- The long major and the game-force chain ----

const AuctionMarks kGameForce{'b', false, false, true, true};

class GameForceChain : public ::testing::TestWithParam<GroupRow> {};

TEST_P(GameForceChain, DecidesByTheRuleNamed) { RunGroupRow(GetParam(), Force2LongSuitAndGameForce); }

const GroupRow kGameForceRows[] = {
    // Our long hearts after the 2H answer and partner's 3C, in the game
    // force: six good hearts at the cheapest level, seven poor ones with a
    // doubleton club jump to four.
    {"LongMajorCheapestWithAGoodSuit", "32.AKJT54.Q32.K2", {"1S", "P", "2H", "P", "3C", "P"}, kGameForce,
     {{"ACOLF", 1}}, {true, 'h', '1'}},
    {"LongMajorJumpsWithAPoorSevenCardSuit", "32.QJ87654.A2.K2", {"1S", "P", "2H", "P", "3C", "P"}, kGameForce,
     {{"ACOLF", 1}}, {true, 'h', '4'}},
    {"NoLongMajorWithoutTheTwoOverOne", "32.AKJT54.Q32.K2", {"1S", "P", "2H", "P", "3C", "P"}, {}, {{"ACOLF", 1}},
     {false, 'b', '1'}},
    // Seven solid diamonds in the game force: four diamonds.
    {"JumpInASolidMinor", "3.A32.K2.AKQJT54", {"1S", "P", "2D", "P", "3C", "P"}, kGameForce, {},
     {true, 'd', '4'}},
    // No long suit, hearts stopped, 12 HCP: notrump, 3NT without the
    // forcing notrump.
    {"NotrumpWithTheForcingNotrump", "32.KQ3.AQ432.J32", {"1S", "P", "2C", "P", "2D", "P"}, kGameForce,
     {{"Forcing1NTF", 1}}, {true, 't', '1'}},
    {"ThreeNotrumpWithoutIt", "32.KQ3.AQ432.J32", {"1S", "P", "2C", "P", "2D", "P"}, kGameForce,
     {{"Forcing1NTF", 0}}, {true, 't', '3'}},
    // Hearts, the one suit nobody has shown, unstopped: no notrump.
    {"NoNotrumpWithHeartsUnstopped", "32.432.AQ432.KQ3", {"1S", "P", "2C", "P", "2D", "P"}, kGameForce,
     {{"Forcing1NTF", 0}}, {false, 'b', '1'}},
};

INSTANTIATE_TEST_SUITE_P(Rows, GameForceChain, ::testing::ValuesIn(kGameForceRows), RowNameOf<GroupRow>);

// The 3NT of the game force over a two-level suit contract is a jump shift.
TEST(GameForceChain, ThreeNotrumpMarksTheJumpShift)
{
    const RestorePrefs restore;
    Force2Frame f;
    LoadTurn(f, "32.KQ3.AQ432.J32", {"1S", "P", "2C", "P", "2D", "P"}, kGameForce);
    SetConvs({{"Forcing1NTF", 0}});
    Force2LongSuitAndGameForce(f);
    EXPECT_TRUE(HasJumpShifted());
}

} // namespace
