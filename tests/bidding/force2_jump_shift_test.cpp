// The fourth call after partner's jump shift: partner's notrump rebid of a
// minor opening over our one-level answer (with and without a suit of six),
// the other sequences, and the group's entry. Fixed hands after fixed
// auctions (hands are spades.hearts.clubs.diamonds; North deals, South acts
// unless a row says otherwise); "J" after a bid marks the bidder's jump
// shift. The subgroups are called directly and checked by what they leave:
// Done, the strain, Auction.NewLevel and the marks.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/hand_tests.h"
#include "bidding/responder_rebid/entries.h"
#include "bidding/responder_rebid/force2_jump_shift_first_subgroups.h"
#include "bidding/responder_rebid/respond_force2_frame.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/cursor_scope.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::force2;
using namespace kestrix::test;

namespace {

// What a subgroup left.
struct Outcome {
    bool Done;
    WideChar Strain;
    WideChar Level; // Auction.NewLevel, checked when Done and no pass
    bool Pass = false;
};

struct Row {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    Outcome Expected;
    i32 Dealer = 1;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

// The seat after the calls is set up as the deal's start and the auction
// leave it, the suits its side has shown marked, the entry values read; the
// call under construction starts at the cheapest level.
void LoadTurn(Force2Frame& f, const Row& row)
{
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    // The card the rows are written for (the 15-17 notrump, no Acol, the
    // Advanced level), whatever an earlier test left; then the row's own.
    SetConvs({{"T12_14", 0}, {"T15_17", 1}, {"T16_18", 0}, {"ACOLF", 0}});
    Prefs.Advanced = 1;
    SetConvs(row.Convs);
    MarkSuitsShownBySide();
    PassChosenF = false;
    LevelFixedF = false;
    LoadForce2Values(f);
    Auction.NewLevel = '1';
}

std::string Values()
{
    return "HCP " + std::to_string(HCP) + " TotalPts " + std::to_string(TotalPts) + " AdjPts " + std::to_string(AdjPts);
}

void ExpectOutcome(const Force2Frame& f, const Row& row)
{
    EXPECT_EQ(f.Done, row.Expected.Done) << Values();
    EXPECT_EQ(PassChosenF, row.Expected.Pass) << Values();
    if (!row.Expected.Done || row.Expected.Pass) return;
    EXPECT_EQ(f.Strain, row.Expected.Strain) << Values();
    EXPECT_EQ(Auction.NewLevel, row.Expected.Level) << Values();
}

template <class Subgroup> void RunRow(const Row& row, Subgroup subgroup)
{
    // The row's settings hold for the row only.
    const CursorScope keep(Prefs, ConvCards);
    Force2Frame f;
    LoadTurn(f, row);
    subgroup(f);
    ExpectOutcome(f, row);
}

const Outcome kPass{true, 'b', '1', true};

// 1C by partner, our 1H, partner's jump to 2NT.
const std::vector<std::string> kClubsHeartsTwoNotrump{"1C", "P", "1H", "P", "2NJ", "P"};
const std::vector<std::string> kClubsSpadesTwoNotrump{"1C", "P", "1S", "P", "2NJ", "P"};

// ---- Partner's notrump rebid, no suit of six ----

class JumpShiftNotrumpRebidRows : public ::testing::TestWithParam<Row> {};

TEST_P(JumpShiftNotrumpRebidRows, DecideByTheRuleNamed) { RunRow(GetParam(), NotrumpRebidAfterMinorOpening); }

const Row kWithoutLongSuitRows[] = {
    // After our 1S, five hearts and 13 points: hearts at the cheapest level.
    {"HeartsAfterOurSpades", "AKJ32.KQ432.2.32", kClubsSpadesTwoNotrump, {}, {true, 'h', '1'}},
    // Unbid five spades, a club void, 15 HCP: six spades; a small singleton:
    // cheapest.
    {"UnbidFiveCardSuitSlamWithVoid", "AKJ32.KQ32..Q432", kClubsHeartsTwoNotrump, {}, {true, 's', '6'}},
    {"UnbidFiveCardSuitWithSingleton", "AKJ32.KQ32.2.Q43", kClubsHeartsTwoNotrump, {}, {true, 's', '1'}},
    // Five hearts and values: partner's diamonds agreed with four.
    {"FiveHeartsAgreePartnersDiamonds", "32.KQ432.2.K432", {"1D", "P", "1H", "P", "2NJ", "P"}, {}, {true, 'd', '1'}},
    // A balanced minimum, poor hearts, no ace, three suits stopped: notrump.
    {"FiveHeartsNotrumpThreeStoppers", "Q32.98765.Q32.K2", kClubsHeartsTwoNotrump, {}, {true, 't', '1'}},
    {"FiveHeartsFourNotrumpWithTwoAces", "A32.KQJ32.A32.Q2", kClubsHeartsTwoNotrump, {}, {true, 't', '4'}},
    {"FiveHeartsNotrumpBalancedMinimum", "K32.K5432.432.Q2", kClubsHeartsTwoNotrump, {}, {true, 't', '1'}},
    // With the Acol card: the new biddable suit, jump-shifted with 16.
    {"FiveHeartsNewSuitAcol", "AKJ4.KQ432.32.Q2", kClubsHeartsTwoNotrump, {{"ACOLF", 1}}, {true, 's', '1'}},
    {"FiveHeartsNewSuitJumpShiftAcol", "AKJ4.KQ432.32.K2", kClubsHeartsTwoNotrump, {{"ACOLF", 1}}, {true, 's', '4'}},
    {"FiveHeartsNotrumpShortInPartnersClubs", "Q432.KJ432.2.Q32", kClubsHeartsTwoNotrump, {}, {true, 't', '1'}},
    {"FiveHeartsNotrumpPoorHearts", "KQ43.T9876.32.Q2", kClubsHeartsTwoNotrump, {}, {true, 't', '1'}},
    {"FiveHeartsFourNotrumpMajorsStopped", "KQ2.KQJ32.K32.Q2", kClubsHeartsTwoNotrump, {}, {true, 't', '4'}},
    {"FiveHeartsAgainStrongJumpShift", "A.AKJ32.5432.K32", kClubsHeartsTwoNotrump, {}, {true, 'h', '4'}},
    {"FiveHeartsAgainCheapest", "K2.KQJ32.5432.Q3", kClubsHeartsTwoNotrump, {}, {true, 'h', '1'}},
    // Five-five in the majors after our hearts: spades, the level kept.
    {"SpadesAfterOurHearts", "AQ432.K5432.2.32", kClubsHeartsTwoNotrump, {}, {true, 's', '1'}},
    {"SixNotrumpBalanced", "AQ2.KQ32.K32.J32", kClubsHeartsTwoNotrump, {}, {true, 't', '6'}},
    // The Acol card with the 12-14 notrump: 16 HCP without shortness, 4NT.
    {"FourNotrumpAcolWeakNotrump",
     "AQ2.KQ32.K32.Q32",
     kClubsHeartsTwoNotrump,
     {{"ACOLF", 1}, {"T12_14", 1}, {"T15_17", 0}},
     {true, 't', '4'}},
    // Over 2NT, the other two suits stopped: notrump by strength.
    {"NotrumpOverTwoNotrumpKept", "KQ2.KJ32.432.K32", kClubsHeartsTwoNotrump, {}, {true, 't', '1'}},
    {"NotrumpOverTwoNotrumpFourWithoutAce", "KQ2.KQ32.J32.K32", kClubsHeartsTwoNotrump, {}, {true, 't', '4'}},
    {"NotrumpOverTwoNotrumpSixWithAce", "AQ2.KJ32.432.K32", kClubsHeartsTwoNotrump, {}, {true, 't', '6'}},
    // Both majors, diamonds unstopped: Stayman.
    {"StaymanOverTwoNotrump", "KQ32.KJ32.Q32.32", kClubsHeartsTwoNotrump, {}, {true, 'c', '1'}},
    // Their spades overcalled, two spades here, two aces: diamonds agreed.
    {"DiamondsAgreedInCompetition", "32.AK32.32.AQ432", {"1D", "1S", "1H", "P", "2NJ", "P"}, {}, {true, 'd', '1'}},
    {"ThreeNotrump", "KQ2.KJ32.Q32.432", kClubsHeartsTwoNotrump, {}, {true, 't', '3'}},
    {"FourNotrumpStrongOverTwoNotrump", "KQ2.KQ32.KJ2.432", kClubsHeartsTwoNotrump, {}, {true, 't', '4'}},
    {"FourNotrumpFlatWithoutJacks", "32.KQ2.KQ32.K432", kClubsHeartsTwoNotrump, {}, {true, 't', '4'}},
    // Nine HCP with three small spades after their spade overcall: no 3NT;
    // as a weak hand (8 total points) notrump at the cheapest level.
    {"NoThreeNotrumpWithTheirSuitUnstopped",
     "432.KJ32.Q32.K32",
     {"1C", "1S", "1H", "P", "2NJ", "P"},
     {},
     {true, 't', '1'}},
    {"NotrumpWithTheirSuitStopped", "K32.KJ32.Q32.432", {"1C", "1S", "1H", "P", "2NJ", "P"}, {}, {true, 't', '3'}},
    {"HeartGameAfterOurSpades", "KJ432.QJ432.32.2", kClubsSpadesTwoNotrump, {}, {true, 'h', '4'}},
    {"PassWeakAfterOurNotrump", "Q32.Q32.J32.J432", {"1C", "P", "1N", "P", "2NJ", "P"}, {}, kPass},
    // The weak hands.
    {"WeakFlatNotrump", "Q32.KJ32.J32.432", kClubsHeartsTwoNotrump, {}, {true, 't', '1'}},
    {"WeakNotrumpWithEightTotalPoints", "2.QJ432.Q5432.Q2", kClubsHeartsTwoNotrump, {}, {true, 't', '1'}},
    {"WeakFiveCardSuitPasses", "Q32.QJ432.32.432", kClubsHeartsTwoNotrump, {}, kPass},
    {"WeakBackToPartnersClubs", "2.Q432.QJ432.432", kClubsHeartsTwoNotrump, {}, {true, 'c', '1'}},
    {"WeakUnbidMinorPasses", "2.Q432.J432.Q432", kClubsHeartsTwoNotrump, {}, kPass},
    {"WeakOurHeartsAgain", "432.QJ432.5432.2", kClubsHeartsTwoNotrump, {}, {true, 'h', '1'}},
    // South passed first and jump-shifted in hearts: a passed hand passes.
    {"PassedHandPasses", "A2.AKQ32.K32.Q32", {"P", "P", "1C", "P", "1HJ", "P", "2NJ", "P"}, {}, kPass, 3},
};

INSTANTIATE_TEST_SUITE_P(Rows, JumpShiftNotrumpRebidRows, ::testing::ValuesIn(kWithoutLongSuitRows), RowNameOf<Row>);

// ---- Partner's notrump rebid, a suit of six or more ----

class JumpShiftNotrumpRebidLongSuitRows : public ::testing::TestWithParam<Row> {};

TEST_P(JumpShiftNotrumpRebidLongSuitRows, DecideByTheRuleNamed) { RunRow(GetParam(), NotrumpRebidAfterMinorOpening); }

const Row kWithLongSuitRows[] = {
    // Six hearts and 14 adjusted points: game in hearts; 15 and no
    // shortness: 3NT.
    {"SixHeartsGameWithFourteen", "Q2.AK5432.K32.32", kClubsHeartsTwoNotrump, {}, {true, 'h', '5'}},
    {"SixHeartsThreeNotrumpWithFifteen", "A2.KQJ432.Q32.32", kClubsHeartsTwoNotrump, {}, {true, 't', '3'}},
    // Weaker six-card hearts: cheapest, or four with the king second.
    {"WeakSixHeartsCheapest", "32.QJ5432.Q32.32", kClubsHeartsTwoNotrump, {}, {true, 'h', '1'}},
    {"WeakSixHeartsJumpWithKingSecond", "32.AK5432.432.32", kClubsHeartsTwoNotrump, {}, {true, 'h', '4'}},
    {"SixHeartsFourWithTenHcp", "32.AK5432.K32.32", kClubsHeartsTwoNotrump, {}, {true, 'h', '4'}},
    // Six diamonds after partner's clubs: 3NT flat, the suit cheapest short.
    {"SixDiamondsThreeNotrumpFlat", "32.K32.J3.KQ5432", kClubsHeartsTwoNotrump, {}, {true, 't', '3'}},
    {"SixDiamondsCheapestWithShortness", "2.K32.Q43.KQ5432", kClubsHeartsTwoNotrump, {}, {true, 'd', '1'}},
    // Six of partner's clubs: agreed, five with the values.
    {"PartnersClubsAgreedCheapest", "32.Q32.QJ5432.32", kClubsHeartsTwoNotrump, {}, {true, 'c', '1'}},
    {"PartnersClubsAgreedAtFive", "32.K32.AKJ432.32", kClubsHeartsTwoNotrump, {}, {true, 'c', '5'}},
    // Seven clubs with shortness: Gerber; without: five clubs.
    {"GerberInPartnersClubs", "2.K32.AKJ5432.32", kClubsHeartsTwoNotrump, {}, {true, 'c', '4'}},
    {"PartnersClubsAtFive", "32.K3.AKJ5432.32", kClubsHeartsTwoNotrump, {}, {true, 'c', '5'}},
    // Long hearts with a void or 15 HCP: three with 16 to 18 adjusted
    // points, four with the Acol card; the level held with 19 or more.
    {"LongHeartsWithVoidAtThree", ".AKJ5432.Q32.432", kClubsHeartsTwoNotrump, {}, {true, 'h', '3'}},
    {"LongHeartsWithVoidGameAcol", ".AKJ5432.Q32.432", kClubsHeartsTwoNotrump, {{"ACOLF", 1}}, {true, 'h', '4'}},
    {"LongHeartsVeryStrongLevelHeld", "2.AKQ5432.K32.A2", kClubsHeartsTwoNotrump, {}, {true, 'h', '1'}},
    // Seven diamonds and 3NT values without shortness.
    {"SevenDiamondsThreeNotrump", "32.K2.Q3.KQJ5432", kClubsHeartsTwoNotrump, {}, {true, 't', '3'}},
    // Six hearts and five diamonds with the values: the second suit.
    {"SecondFiveCardSuitShown", "2.AQJ432.2.KQ432", kClubsHeartsTwoNotrump, {}, {true, 'd', '1'}},
    // A strong two-suiter whose other five cards are partner's clubs: no
    // unbid suit of five, so the long hearts stay the strain.
    {"StrongTwoSuiterKeepsTheLongSuit", "2.AKQJ32.AKQ32.2", kClubsHeartsTwoNotrump, {}, {true, 'h', '1'}},
    // Seven diamonds, a singleton, the third card small: notrump.
    {"SevenDiamondsNotrumpWithPoorThirdCard", "2.K32.Q2.AK65432", kClubsHeartsTwoNotrump, {}, {true, 't', '1'}},
    // Seven diamonds to the ace-king-queen: six diamonds.
    {"SevenSolidDiamondsSlam", "A32.32.2.AKQJ432", kClubsHeartsTwoNotrump, {}, {true, 'd', '6'}},
    // A weak hand with seven diamonds: diamonds at the cheapest level.
    {"WeakSevenDiamondsCheapest", "32.Q32.2.QJ65432", kClubsHeartsTwoNotrump, {}, {true, 'd', '1'}},
};

INSTANTIATE_TEST_SUITE_P(Rows, JumpShiftNotrumpRebidLongSuitRows, ::testing::ValuesIn(kWithLongSuitRows),
                         RowNameOf<Row>);

// ---- The other sequences ----

// 1H by partner, our 1S, partner's jump shift to 3C (or to 2NT).
const std::vector<std::string> kHeartsSpadesThreeClubs{"1H", "P", "1S", "P", "3CJ", "P"};
const std::vector<std::string> kHeartsSpadesTwoNotrump{"1H", "P", "1S", "P", "2NJ", "P"};

class JumpShiftOtherSequenceRows : public ::testing::TestWithParam<Row> {};

TEST_P(JumpShiftOtherSequenceRows, DecideByTheRuleNamed) { RunRow(GetParam(), OtherJumpShiftSequences); }

const Row kOtherSequenceRows[] = {
    // We jump-shifted too, nothing agreed, nobody overcalled: 6NT.
    {"SixNotrumpAfterBothJumpShifts", "A2.AKQ32.K32.Q32", {"1C", "P", "2HJ", "P", "3SJ", "P"}, {}, {true, 't', '6'}},
    // Six spades and an unbid five-card diamond suit: diamonds.
    {"UnbidFiveCardSuitShown", "AKJ432.2.2.Q5432", kHeartsSpadesThreeClubs, {}, {true, 'd', '1'}},
    // Six spades and five of partner's hearts: hearts agreed.
    {"PartnersHeartsAgreedWithFive", "AKJ432.Q5432.2.2", kHeartsSpadesThreeClubs, {}, {true, 'h', '1'}},
    // Seven spades to the jack fourth, one ace and one king: four spades.
    {"SevenSpadesGameOverThreeClubs", "AKQJ432.32.32.32", kHeartsSpadesThreeClubs, {}, {true, 's', '4'}},
    // Six poor spades and three hearts: partner's hearts agreed.
    {"PartnersHeartsWithSupport", "QJ5432.K32.32.32", kHeartsSpadesThreeClubs, {}, {true, 'h', '1'}},
    // Six hearts, four of partner's jump-shift spades, 10 HCP: four spades.
    {"SpadeGameOverPartnersSpades", "KQ32.AJ5432.2.32", {"1C", "P", "1H", "P", "2SJ", "P"}, {}, {true, 's', '4'}},
    // Their 3H over partner's 3D, a weak hand with five spades: pass with
    // the Acol card; without it nothing is chosen here.
    {"WeakPassOverPartnersMinorsAcol", "QJ432.432.32.432", {"1C", "P", "1S", "P", "3DJ", "3H"}, {{"ACOLF", 1}}, kPass},
    {"WeakNoPassWithoutAcol", "QJ432.432.32.432", {"1C", "P", "1S", "P", "3DJ", "3H"}, {}, {false, 'b', '1'}},
    // After our 1NT, a 4-4-4-1 hand short in partner's hearts with every
    // other suit stopped: notrump; with the ace beside the king of partner's
    // last suit (the suit under the cursor): partner's clubs instead.
    {"NotrumpWithFourFourFourOne", "KQ32.2.Q432.K432", {"1H", "P", "1N", "P", "3CJ", "P"}, {}, {true, 't', '1'}},
    {"ClubsWithAceAndKingOfClubs", "A432.2.KQ32.Q432", {"1H", "P", "1N", "P", "3CJ", "P"}, {}, {true, 'c', '1'}},
    // After our 1NT: partner's clubs with five of them and a singleton.
    {"PartnersClubsAfterOurNotrump", "Q32.2.K5432.QJ32", {"1H", "P", "1N", "P", "3CJ", "P"}, {}, {true, 'c', '1'}},
    // The long spades again over partner's 2NT, the level by strength.
    {"LongSpadesAtThreeStrong", "AKQJ32.2.AQ2.K32", kHeartsSpadesTwoNotrump, {}, {true, 's', '3'}},
    {"LongSpadesJumpShiftToFour", "KQJ432.32.A32.32", kHeartsSpadesTwoNotrump, {}, {true, 's', '4'}},
    {"LongSpadesAtThreeWithoutShortness", "QJ5432.32.A32.32", kHeartsSpadesTwoNotrump, {}, {true, 's', '3'}},
    {"LongSpadesWeakCheapest", "J65432.32.Q32.32", kHeartsSpadesTwoNotrump, {}, {true, 's', '1'}},
};

INSTANTIATE_TEST_SUITE_P(Rows, JumpShiftOtherSequenceRows, ::testing::ValuesIn(kOtherSequenceRows), RowNameOf<Row>);

Force2Frame LoadedTurn(const Row& row)
{
    Force2Frame f;
    LoadTurn(f, row);
    return f;
}

// The marks and the fixed level the rows leave.
TEST(JumpShiftOtherSequences, MarkTheJumpShiftAndFixTheLevelByStrength)
{
    const CursorScope keep(Prefs, ConvCards);
    Force2Frame seven = LoadedTurn({"", "AKQJ432.32.32.32", kHeartsSpadesThreeClubs, {}, {}});
    OtherJumpShiftSequences(seven);
    EXPECT_TRUE(HasJumpShifted());

    Force2Frame four = LoadedTurn({"", "KQJ432.32.A32.32", kHeartsSpadesTwoNotrump, {}, {}});
    OtherJumpShiftSequences(four);
    EXPECT_TRUE(HasJumpShifted());
    EXPECT_TRUE(LevelFixedF);

    // Under 7 adjusted points the rebid of the major is left unfixed.
    Force2Frame weak = LoadedTurn({"", "J65432.32.Q32.32", kHeartsSpadesTwoNotrump, {}, {}});
    OtherJumpShiftSequences(weak);
    EXPECT_FALSE(LevelFixedF) << Values();
    EXPECT_FALSE(HasJumpShifted());
}

// Nothing chosen: the cursor goes to partner's first suit for the later
// subgroups, and is back on the last call's suit when the group ends.
TEST(JumpShiftOtherSequences, NoCallMovesTheCursorToPartnersFirstSuit)
{
    const CursorScope keep(Prefs, ConvCards);
    const Row row{"", "KJ32.32.Q32.Q432", kHeartsSpadesThreeClubs, {}, {}};
    Force2Frame f = LoadedTurn(row);
    EXPECT_EQ(CurSuit, kClubs);
    OtherJumpShiftSequences(f);
    EXPECT_FALSE(f.Done);
    EXPECT_EQ(CurSuit, kHearts);

    Force2Frame g = LoadedTurn(row);
    Force2JumpShiftGroup(g);
    EXPECT_EQ(CurSuit, kClubs);
}

// After our 1NT with nothing else chosen, the general rebid decides: the
// subgroup leaves what that decider leaves from the same turn.
TEST(JumpShiftOtherSequences, AfterOurNotrumpTheGeneralRebidChooses)
{
    const CursorScope keep(Prefs, ConvCards);
    const Row row{"", "Q32.32.Q432.K432", {"1H", "P", "1N", "P", "3CJ", "P"}, {}, {}};
    Force2Frame f = LoadedTurn(row);
    OtherJumpShiftSequences(f);
    const WideChar level = Auction.NewLevel;

    static_cast<void>(LoadedTurn(row)); // the same turn again, for the general rebid
    bool done = false;
    WideChar strain = 'b';
    RespondNewBdGeneral(done, strain);
    EXPECT_EQ(f.Done, done);
    EXPECT_EQ(f.Strain, strain);
    EXPECT_EQ(level, Auction.NewLevel);
    EXPECT_TRUE(done);
}

// ---- The group's entry ----

// West opens 1D, partner's weak jump overcall 2H, their raise to 3D doubled
// by us, partner's 3H: with hearts agreed and 16 HCP the cue bid of their
// diamonds, and nothing after it chooses another call.
TEST(JumpShiftGroupEntry, CueBidsTheirSuitAfterPartnersWeakJumpOvercall)
{
    const CursorScope keep(Prefs, ConvCards);
    SetUpTurn("A32.Q32.AK32.K32", 4, {"1D", "2HJ", "3D", "X", "P", "3H", "P"});
    // The marks the rules of the earlier calls leave: their diamonds and our
    // hearts agreed, our double booked as the side's second bid.
    ActAs(4);
    SetSideAgreedSuit('d');
    ActAs(3);
    SetSideAgreedSuit('h');
    StoreSideSecondBid(TCallRec{'3', 'd', 'D'});
    WeakJumpOvercaller = PartnerLetter();
    MarkSuitsShownBySide();
    Force2Frame f;
    LoadForce2Values(f);
    Auction.NewLevel = '1';
    ASSERT_EQ(f.Second.By, 'D');

    Force2JumpShiftGroup(f);
    EXPECT_TRUE(f.Done);
    EXPECT_EQ(f.Strain, 'd');
    EXPECT_TRUE(SideCallFlag());
    bool sideFlag = false;
    GetSideFlag(sideFlag);
    EXPECT_TRUE(sideFlag);

    // Partner's overcall not a weak jump: no cue bid.
    SetUpTurn("A32.Q32.AK32.K32", 4, {"1D", "2HJ", "3D", "X", "P", "3H", "P"});
    // The marks the rules of the earlier calls leave: their diamonds and our
    // hearts agreed, our double booked as the side's second bid.
    ActAs(4);
    SetSideAgreedSuit('d');
    ActAs(3);
    SetSideAgreedSuit('h');
    StoreSideSecondBid(TCallRec{'3', 'd', 'D'});
    WeakJumpOvercaller = ' ';
    Force2Frame g;
    LoadForce2Values(g);
    Force2JumpShiftGroup(g);
    EXPECT_NE(g.Strain, 'd');
}

// Partner's notrump after a minor opening ends with Done set even when the
// weak hand's pick finds no suit and no row chooses a call.
TEST(JumpShiftGroupEntry, NotrumpRebidAfterMinorOpeningAlwaysEndsDecided)
{
    const CursorScope keep(Prefs, ConvCards);
    // Three-card suits only besides four hearts: no unbid suit of four.
    Force2Frame f = LoadedTurn({"", "J32.Q432.432.J32", {"1C", "P", "1H", "P", "3NJ", "P"}, {}, {}});
    NotrumpRebidAfterMinorOpening(f);
    EXPECT_TRUE(f.Done);
    EXPECT_EQ(f.Strain, 'b');
    EXPECT_FALSE(PassChosenF);
}

// Through the decider: partner's jump to 2NT after 1C-1H, 11 HCP with
// diamonds unstopped: exactly one call, 3NT.
TEST(JumpShiftGroupEntry, TheDeciderMakesTheChosenCall)
{
    const CursorScope keep(Prefs, ConvCards);
    static_cast<void>(LoadedTurn({"", "KQ2.KJ32.Q32.432", kClubsHeartsTwoNotrump, {}, {}}));
    const i32 before = RecordedCallCount();
    RespondForce2Decider(false);
    EXPECT_EQ(RecordedCallCount(), before + 1);
    EXPECT_EQ(LastCallText(), "3N");
}

} // namespace
