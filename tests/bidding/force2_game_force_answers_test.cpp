// The fourth call after a forcing response in a game force: answers to ace
// asks, raises in competition, the rebids after a jump shift and the calls
// over partner's cue bid of their suit, from fixed hands after fixed
// auctions (hands are written spades.hearts.clubs.diamonds; North deals, so
// South acts seventh). The group is called directly and checked by what it
// leaves decided: Done, the strain and Auction.NewLevel.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/hand_tests.h"
#include "bidding/responder_rebid/force2_closing_groups.h"
#include "bidding/responder_rebid/force2_repeat_and_game_force.h"
#include "bidding/responder_rebid/respond_force2_frame.h"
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

// What the earlier calls left marked, set as the rules that made them set it.
struct Marks {
    WideChar Agreed = 'b';
    bool TwoOverOne = false;
    WideChar OwnJumpShift = 'b';    // the strain of South's jump shift
    bool PartnerAskedBlackwood = false;
    bool PartnerPenaltyDouble = false;
    bool GameForce = true;          // the side's SideFlag byte
};

struct Expect {
    bool Done;
    WideChar Strain;
    WideChar Level;  // Auction.NewLevel, checked when Done
    bool Pass = false;
};

struct Row {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    Marks Set;
    std::vector<ConvSetting> Convs;
    Expect Expected;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

void RunRow(const Row& row, void (*group)(Force2Frame&))
{
    const PrefsRestore restore;
    SetUpTurn(row.Hand, 1, row.Calls);
    SetConvs(row.Convs);
    if (row.Set.GameForce) SetSideFlag(true);
    if (row.Set.Agreed != 'b') SetSideAgreedSuit(row.Set.Agreed);
    if (row.Set.TwoOverOne) MarkSideTwoOverOne();
    if (row.Set.OwnJumpShift != 'b') MarkJumpShift(row.Set.OwnJumpShift);
    if (row.Set.PartnerAskedBlackwood) BlackwoodAsker = PartnerLetter();
    if (row.Set.PartnerPenaltyDouble) {
        CallFlags[3] = true;
        LastDoubler = PartnerLetter();
    }
    MarkSuitsShownBySide();
    Prefs.Advanced = 1;

    Force2Frame f;
    LoadForce2Values(f);
    Auction.NewLevel = '1';
    PassChosenF = false;
    group(f);

    EXPECT_EQ(f.Done, row.Expected.Done);
    EXPECT_EQ(PassChosenF, row.Expected.Pass);
    if (!row.Expected.Done || row.Expected.Pass) return;
    EXPECT_EQ(f.Strain, row.Expected.Strain);
    EXPECT_EQ(Auction.NewLevel, row.Expected.Level);
}

// The game-force answers never return early: they only choose.
void GameForceAnswers(Force2Frame& f) { EXPECT_EQ(Force2GameForceAnswers(f), Force2End::GoOn); }

void RunRow(const Row& row) { RunRow(row, GameForceAnswers); }

// ---- Answers to ace asks, raises and passes while they bid ----

class AnswersAndRaises : public ::testing::TestWithParam<Row> {};

TEST_P(AnswersAndRaises, DecideByTheRuleNamed) { RunRow(GetParam()); }

const Marks kTwoOverOne{'b', true};
const Marks kHeartsAgreed{'h'};

const Row kAnswerRows[] = {
    // Partner's 4NT asked for aces: two aces answer five hearts; asked by
    // nobody on our side it is no ace ask, and nothing answers it.
    {"BlackwoodAnswerWithTwoAces", "A32.A432.Q32.432", {"1S", "P", "2H", "P", "4N", "P"}, {'b', true, 'b', true},
     {{"BlackWoodF", 1}}, {true, 'h', '5'}},
    {"NoAnswerWhenPartnerDidNotAsk", "A32.A432.Q32.432", {"1S", "P", "2H", "P", "4N", "P"}, kTwoOverOne,
     {{"BlackWoodF", 1}}, {false, 'b', '1'}},
    // Partner's 4C with Gerber on: one ace answers four hearts.
    {"GerberAnswerWithOneAce", "K32.A432.Q32.432", {"1S", "P", "2H", "P", "4C", "P"}, kTwoOverOne,
     {{"GerberF", 1}}, {true, 'h', '4'}},
    {"FourClubsIsNoAskWithoutGerber", "K32.A432.Q32.432", {"1S", "P", "2H", "P", "4C", "P"}, kTwoOverOne,
     {{"GerberF", 0}}, {false, 'b', '1'}},
    // East bids over partner's repeated hearts: two of them raise in the
    // two-over-one.
    {"RaiseRepeatedSuitWhileTheyBid", "A32.32.KQ432.Q32", {"1H", "P", "2C", "P", "2H", "2S"}, kTwoOverOne, {},
     {true, 'h', '1'}},
    // Hearts agreed, 13 points, East bidding: the agreed strain.
    {"AgreedStrainWithValuesWhileTheyBid", "A32.K32.KQ432.Q2", {"1H", "P", "2C", "P", "2H", "2S"}, kHeartsAgreed, {},
     {true, 'h', '1'}},
    // Nothing agreed, no two-over-one, 10 points and East bidding: a pass.
    {"PassMinimumWhileTheyBid", "A32.32.KJ432.432", {"1H", "P", "2C", "P", "2H", "2S"}, {}, {}, {true, 'b', '1', true}},
    // East passed and the contract is at the one level: notrump.
    {"NotrumpAtTheOneLevel", "K32.KJ32.Q32.432", {"1C", "P", "1H", "P", "1S", "P"}, {}, {}, {true, 't', '1'}},
};

INSTANTIATE_TEST_SUITE_P(Rows, AnswersAndRaises, ::testing::ValuesIn(kAnswerRows), RowNameOf<Row>);

// ---- After the seat's own jump shift ----

class AfterOwnJumpShift : public ::testing::TestWithParam<Row> {};

TEST_P(AfterOwnJumpShift, DecideByTheRuleNamed) { RunRow(GetParam()); }

const Marks kJumpInHearts{'b', false, 'h'};
const Marks kJumpInSpades{'b', false, 's'};

const Row kJumpShiftRows[] = {
    // Spade support facing partner's 3NT, no overcall: Gerber.
    {"GerberWithSupportOverNotrump", "KQ32.AKQ32.A2.32", {"1S", "P", "3H", "P", "3N", "P"}, kJumpInHearts, {},
     {true, 'c', '4'}},
    // Partner's 4C without Gerber, three spades and no extras: spades.
    {"FirstSuitWithSupportAndNoExtras", "K32.AQJ32.32.K32", {"1S", "P", "3H", "P", "4C", "P"}, kJumpInHearts,
     {{"GerberF", 0}}, {true, 's', '1'}},
    // A six-card suit facing partner's 2NT below game: the suit again.
    {"RebidTheJumpShiftSuit", "AKJ876.3.Q32.K32", {"1H", "P", "2S", "P", "2N", "P"}, kJumpInSpades, {},
     {true, 's', '1'}},
    // Partner's 3NT: seven spades go on, six spades with no extras pass.
    {"SevenCardSuitOverThreeNotrump", "AKJ8765.32.Q2.32", {"1H", "P", "2S", "P", "3N", "P"}, kJumpInSpades, {},
     {true, 's', '1'}},
    {"PassThreeNotrumpWithSixAndNoExtras", "AKJ876.32.Q32.32", {"1H", "P", "2S", "P", "3N", "P"}, kJumpInSpades, {},
     {true, 'b', '1', true}},
    {"NoJumpShiftNoRebid", "AKJ876.3.Q32.K32", {"1H", "P", "2S", "P", "2N", "P"}, kTwoOverOne, {},
     {false, 'b', '1'}},
};

INSTANTIATE_TEST_SUITE_P(Rows, AfterOwnJumpShift, ::testing::ValuesIn(kJumpShiftRows), RowNameOf<Row>);

// ---- Partner's cue bid of their suit ----

class OverPartnersCueBid : public ::testing::TestWithParam<Row> {};

TEST_P(OverPartnersCueBid, DecideByTheRuleNamed) { RunRow(GetParam()); }

const Row kCueRows[] = {
    // Partner's 3H cue of East's hearts: balanced with hearts held, notrump.
    {"NotrumpWithTheirSuitHeld", "32.KQ3.AQ432.J32", {"1S", "2H", "3C", "P", "3H", "P"}, kTwoOverOne, {},
     {true, 't', '1'}},
    // Hearts unheld, no splinter and four spades: partner's spades (the
    // answer to the cue as such would name the long clubs).
    {"FirstSuitWithTheirSuitOpen", "QJ32.32.AKJ43.J2", {"1S", "2H", "3C", "P", "3H", "P"}, kTwoOverOne,
     {{"SplinterF", 0}}, {true, 's', '1'}},
};

INSTANTIATE_TEST_SUITE_P(Rows, OverPartnersCueBid, ::testing::ValuesIn(kCueRows), RowNameOf<Row>);

// ---- Partner's penalty double ----

// Whatever the rows chose, partner's penalty double of their bid stands.
TEST(PartnersPenaltyDouble, TurnsTheChosenCallIntoAPass)
{
    Marks marks = kHeartsAgreed;
    RunRow({"AgreedStrainStands", "A32.K32.KQ432.Q2", {"1H", "P", "2C", "P", "2H", "2S"}, marks, {},
            {true, 'h', '1'}});
    marks.PartnerPenaltyDouble = true;
    RunRow({"PassOverPartnersDouble", "A32.K32.KQ432.Q2", {"1H", "P", "2C", "P", "2H", "2S"}, marks, {},
            {true, 'b', '1', true}});
}

// Outside the game force the group decides nothing.
TEST(GameForceAnswers, NeedTheGameForceMark)
{
    const PrefsRestore restore;
    SetUpTurn("A32.K32.KQ432.Q2", 1, {"1H", "P", "2C", "P", "2H", "2S"});
    SetSideAgreedSuit('h');
    Force2Frame f;
    LoadForce2Values(f);
    Force2GameForceAnswers(f);
    EXPECT_FALSE(f.Done);
}

// ---- Cue bids, fits and the strong hands after the game-force chain ----

class CueBidsAndFits : public ::testing::TestWithParam<Row> {};

TEST_P(CueBidsAndFits, DecideByTheRuleNamed) { RunRow(GetParam(), Force2CueBidsAndStrongHandStage); }

const Marks kClubsAgreed{'c', true};
const Marks kTwoOverOneOnly{'b', true, 'b', false, false, false};

const Row kCueAndFitRows[] = {
    // Clubs agreed after 1S-2C-3C: with the jack third in clubs the ace of
    // hearts is cue-bid; with a small third card partner's spades instead.
    {"CueBidWithAGoodLongSuit", "KQ3.A2.AKJ32.K32", {"1S", "P", "2C", "P", "3C", "P"}, kClubsAgreed, {},
     {true, 'h', '1'}},
    {"PartnersMajorOverTheAgreedMinor", "KQ3.A2.AK832.KQ2", {"1S", "P", "2C", "P", "3C", "P"}, kClubsAgreed, {},
     {true, 's', '1'}},
    // Three spades facing 1S-2C-2D: three spades without the game force
    // (no forcing notrump, so the two-over-one sets none), spades at the
    // level held within it.
    {"JumpInPartnersMajorWithoutTheGameForce", "K32.Q2.AQJ32.Q32", {"1S", "P", "2C", "P", "2D", "P"},
     kTwoOverOneOnly, {{"Forcing1NTF", 0}}, {true, 's', '3'}},
    {"PartnersMajorInTheGameForce", "K32.Q2.AQJ32.Q32", {"1S", "P", "2C", "P", "2D", "P"}, kTwoOverOne, {},
     {true, 's', '1'}},
    // A doubleton spade, balanced, hearts held: 3NT with the forcing
    // notrump.
    {"ThreeNotrumpBalanced", "32.KQ3.AQ32.KJ32", {"1S", "P", "2C", "P", "2D", "P"}, kTwoOverOne,
     {{"Forcing1NTF", 1}}, {true, 't', '3'}},
    // Four diamonds, a singleton spade and poor long clubs: 2NT.
    {"TwoNotrumpWithAWeakMinor", "3.KQ3.98432.AKJ2", {"1S", "P", "2C", "P", "2D", "P"}, kTwoOverOne,
     {{"Forcing1NTF", 1}}, {true, 't', '2'}},
    // No spade and six good hearts facing 2NT: four hearts.
    {"GameInTheLongMajor", ".AKJT32.KQ32.K32", {"1S", "P", "2H", "P", "2N", "P"}, kTwoOverOne, {},
     {true, 'h', '4'}},
};

INSTANTIATE_TEST_SUITE_P(Rows, CueBidsAndFits, ::testing::ValuesIn(kCueAndFitRows), RowNameOf<Row>);

// The three notrump of a balanced two-over-one hand is a jump shift.
TEST(CueBidsAndFits, ThreeNotrumpMarksTheJumpShift)
{
    RunRow({"ThreeNotrumpBalanced", "32.KQ3.AQ32.KJ32", {"1S", "P", "2C", "P", "2D", "P"}, kTwoOverOne,
            {{"Forcing1NTF", 1}}, {true, 't', '3'}},
           Force2CueBidsAndStrongHandStage);
    EXPECT_TRUE(HasJumpShifted());
}

// ---- Slam tries, preferences and the last rules ----

class SlamTriesAndHandOffs : public ::testing::TestWithParam<Row> {};

TEST_P(SlamTriesAndHandOffs, DecideByTheRuleNamed) { RunRow(GetParam(), Force2SlamTriesAndHandOffs); }

const Row kSlamTryRows[] = {
    // Four good hearts and 20 points facing 1S-2C-2H: hearts at once.
    {"RaisePartnersLastSuitWithValues", "2.AKQ3.AKJ32.K32", {"1S", "P", "2C", "P", "2H", "P"}, kTwoOverOneOnly,
     {{"Forcing1NTF", 0}}, {true, 'h', '1'}},
    // Balanced 18 points facing 2NT with the weak notrump and the Acol card:
    // the jump to 4NT.
    {"FourNotrumpFacingTwoNotrump", "32.KQ3.AKJ32.KQ2", {"1S", "P", "2C", "P", "2N", "P"}, kTwoOverOneOnly,
     {{"Forcing1NTF", 0}, {"ACOLF", 1}, {"T12_14", 1}}, {true, 't', '4'}},
};

INSTANTIATE_TEST_SUITE_P(Rows, SlamTriesAndHandOffs, ::testing::ValuesIn(kSlamTryRows), RowNameOf<Row>);

class LastPreferences : public ::testing::TestWithParam<Row> {};

TEST_P(LastPreferences, DecideByTheRuleNamed) { RunRow(GetParam(), Force2LongSuitAndLastPreferences); }

const Row kLastRows[] = {
    // Partner's 3NT in a two-over-one: 6NT with 15 to 17 points, 7NT with
    // 18 or more, whatever the aces.
    {"SixNotrumpOverThreeNotrump", "32.KQ3.AQJ32.K32", {"1S", "P", "2C", "P", "3N", "P"}, kTwoOverOneOnly,
     {{"Forcing1NTF", 0}}, {true, 't', '6'}},
    {"SevenNotrumpWithEighteen", "32.AKQ.AKQ32.K32", {"1S", "P", "2C", "P", "3N", "P"}, kTwoOverOneOnly,
     {{"Forcing1NTF", 0}}, {true, 't', '7'}},
    // Seven clubs: clubs again at the cheapest level.
    {"RebidTheSevenCardSuit", "2.Q32.AKJ8765.32", {"1S", "P", "2C", "P", "2D", "P"}, kTwoOverOneOnly,
     {{"Forcing1NTF", 0}}, {true, 'c', '1'}},
    // Three spades and 13 points facing 1S-2C-2D: three spades without the
    // Acol card, spades at the cheapest level with it.
    {"JumpInPartnersMajor", "K32.Q2.AQ432.Q32", {"1S", "P", "2C", "P", "2D", "P"}, kTwoOverOneOnly,
     {{"Forcing1NTF", 1}, {"ACOLF", 0}}, {true, 's', '3'}},
    {"PartnersMajorCheapestWithAcol", "K32.Q2.AQ432.Q32", {"1S", "P", "2C", "P", "2D", "P"}, kTwoOverOneOnly,
     {{"Forcing1NTF", 0}, {"ACOLF", 1}}, {true, 's', '1'}},
};

INSTANTIATE_TEST_SUITE_P(Rows, LastPreferences, ::testing::ValuesIn(kLastRows), RowNameOf<Row>);

} // namespace
