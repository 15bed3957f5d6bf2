// The key-card decider's choices for a side that plays Gerber: after
// partner's answer to the 4C ask the seat bids a notrump slam, asks for
// kings with 5C, bids a slam in the agreed strain or its long suit, signs
// off or passes. Each row sets up the auction and the asker's state and
// calls the decider directly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/common/slam_answers.h"
#include "bidding/slam/keycard_decider_frame.h"
#include "core/bid_memory.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Calls = std::vector<std::string>;

struct Row {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    Calls Auction;     // from North; the seat to act after it decides
    WideChar Agreed;   // 'b': none
    WideChar Asker;    // the Gerber asker's letter
    std::vector<ConvSetting> Convs;
    WideChar Level, Strain;  // expected level cell and strain
    bool Done, PassNow;
    WideChar Stage;  // the side's slam stage afterwards
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.Name; }

class GerberRules : public ::testing::TestWithParam<Row> {};

TEST_P(GerberRules, ChooseTheCall)
{
    PrefsRestore keep;
    const Row& r = GetParam();
    std::vector<ConvSetting> convs = {{"RKCF", 1}, {"GerberF", 1}};
    convs.insert(convs.end(), r.Convs.begin(), r.Convs.end());
    SetConvs(convs);
    SetUpTurn(r.Hand, kNorth, r.Auction);
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(r.Agreed);
    GerberAsker = r.Asker;
    BlackwoodAsker = 'b';
    SetSideSlamStage('0');
    SlamConvUsedF = false;
    Auction.NewLevel = ' ';
    bool done = false, passNow = false;
    WideChar strain = ' ';
    KeycardSlamDecider(done, passNow, strain);
    EXPECT_EQ(done, r.Done);
    EXPECT_EQ(passNow, r.PassNow);
    EXPECT_EQ(Auction.NewLevel, r.Level);
    EXPECT_EQ(strain, r.Strain);
    EXPECT_EQ(SideSlamStage(), r.Stage);
    // A closed sequence has its convention used up.
    if (r.Done && r.Stage == ' ') {
        EXPECT_TRUE(SlamConvUsedF);
    }
}

// South asks over North's notrump opening and decides after the answer.
Calls OverTwoNotrump(const char* answer) { return {"2N", "P", "4C", "P", answer, "P"}; }
Calls OverOneNotrump(const char* answer) { return {"1N", "P", "4C", "P", answer, "P"}; }
// North opened 1H, South raised, North asked and decides.
Calls HeartsRaised(const char* raise, const char* answer) { return {"1H", "P", raise, "P", "4C", "P", answer, "P"}; }

INSTANTIATE_TEST_SUITE_P(
    NoAgreedStrain, GerberRules,
    ::testing::Values(
        Row{"AllAcesAndKingsWithAQueenBidSevenNotrump", "AKQ2.AK2.AK2.K32", OverTwoNotrump("4H"), 'b', 'S', {},
            '7', 't', true, false, '1'},
        Row{"AllAcesAndKingsNoQueenBidSixNotrump", "AK32.AK2.AK2.K32", OverTwoNotrump("4H"), 'b', 'S', {},
            '6', 't', true, false, '1'},
        Row{"FourAcesHereAskForKings", "A432.A32.A32.A32", OverTwoNotrump("4D"), 'b', 'S', {}, '5', 'c', true,
            false, '1'},
        Row{"ThreeAcesAndLongStrongClubsSignOffInClubs", "A2.A2.AKQ5432.32", OverTwoNotrump("4D"), 'b', 'S', {},
            '1', 'c', true, false, ' '},
        Row{"AllAcesOppositeOneNotrumpModestHandSixNotrump", "A32.A32.K32.Q432", OverOneNotrump("4S"), 'b', 'S',
            {}, '6', 't', true, false, ' '},
        Row{"AllAcesOppositeOneNotrumpStrongHandAsksKings", "AK2.AK2.KQ2.QJ32", OverOneNotrump("4S"), 'b', 'S', {},
            '5', 'c', true, false, '1'},
        Row{"FlatStrongHandOppositeOneNotrumpSixNotrump", "AQJ32.KQ2.KQ2.KQ", OverOneNotrump("4N"), 'b', 'S', {},
            '6', 't', true, false, ' '},
        Row{"LongHeartsAfterNotrumpAnswerNamesThem", "32.KQJ32.K32.Q32", OverTwoNotrump("4N"), 'b', 'S', {}, ' ',
            'h', true, false, ' '},
        Row{"NothingFitsCheapestNotrump", "A32.Q432.Q32.432", OverOneNotrump("4D"), 'b', 'S', {}, '1', 't', true,
            false, ' '}));

INSTANTIATE_TEST_SUITE_P(
    PartnerBidTheAgreedStrain, GerberRules,
    ::testing::Values(
        Row{"RaiseBelowGameCorrectedToFourOfTheMajor", "A32.AQ32.K432.32", {"1C", "P", "1H", "P", "2H", "P"}, 'h',
            'S', {}, '4', 'h', true, false, ' '},
        Row{"RaiseBelowGameCorrectedToFiveOfTheMinor", "A32.A32.KQ432.32", {"1D", "P", "2C", "P", "3C", "P"}, 'c',
            'S', {}, '5', 'c', true, false, ' '},
        Row{"AtGameWithAllKeyCardsAskForKings", "A2.KQ5432.A32.32", {"1S", "P", "2H", "P", "4H", "P"}, 'h', 'S',
            {}, '5', 'c', true, false, '1'},
        Row{"AtGameKeyCardsShortPass", "32.KQ5432.A32.32", {"1S", "P", "2H", "P", "4H", "P"}, 'h', 'S', {}, ' ', ' ',
            false, true, '0'},
        Row{"AtGameAfterThreeNotrumpRaiseStrongHandBidsSix", "KQJ.KQ32.KQ2.AJ2", {"1H", "P", "3N", "P", "4H", "P"},
            'h', 'S', {{"Jacoby2NT", 0}}, '6', 'h', true, false, ' '}));

INSTANTIATE_TEST_SUITE_P(
    FitAndShortness, GerberRules,
    ::testing::Values(
        Row{"ThreeNotrumpRaiseShortnessKingsAndVoidBidGrand", ".AKQ432.AK32.AK2", HeartsRaised("3N", "4S"), 'h',
            'N', {{"Jacoby2NT", 0}}, '7', 'h', true, false, ' '},
        Row{"ThreeNotrumpRaiseShortnessSmallSlam", "A.AKQ32.K432.A32", HeartsRaised("3N", "4S"), 'h', 'N',
            {{"Jacoby2NT", 0}}, '6', 'h', true, false, ' '},
        Row{"SevenClubsQueenThirdBidSixInThem", "A2.A32.AKQ5432.2", {"1H", "P", "2H", "P", "3H", "P", "4C", "P", "4S", "P"},
            'h', 'S', {}, '6', 'c', true, false, ' '},
        Row{"PartnerJumpShiftedAndNoAceShownAskForKings", "A32.AQJ32.K32.32",
            {"1D", "P", "1H", "P", "2SJ", "P", "4C", "P", "4D", "P"}, 's', 'S', {}, '5', 'c', true, false, '1'},
        Row{"WeakTwoPartnerTwoAcesTrumpQueenAskForKings", "A.Q32.AK432.A432", {"2H", "P", "4C", "P", "4S", "P"}, 'h',
            'S', {{"TwoWeakBidF", 1}, {"TwoStrongBidF", 0}}, '5', 'c', true, false, '1'},
        Row{"WeakTwoPartnerTwoAcesNoTrumpQueenSmallSlam", "A.432.AK432.A432", {"2H", "P", "4C", "P", "4S", "P"}, 'h',
            'S', {{"TwoWeakBidF", 1}, {"TwoStrongBidF", 0}}, '6', 'h', true, false, ' '},
        Row{"WeakTwoStrongHandThreeAcesPartnerNoneSmallSlam", "A.Q32.AKQJ2.AKQ2", {"2H", "P", "4C", "P", "4D", "P"},
            'h', 'S', {{"TwoWeakBidF", 1}, {"TwoStrongBidF", 0}}, '6', 'h', true, false, ' '},
        Row{"InvertedMinorRaiseFlatHandTrumpQueenGoesOn", "AK32.K32.A32.Q32",
            {"1D", "P", "2D", "P", "2N", "P", "4C", "P", "4S", "P"}, 'd', 'S', {{"VelInvMinorR", 1}}, ' ', 'd', true,
            false, '1'},
        Row{"ThreeAcesPartnerTwoSmallSlam", "A32.AQ432.A32.32", HeartsRaised("3H", "4S"), 'h', 'N', {}, '6', 'h',
            true, false, ' '},
        Row{"EightTrumpsAndVoidWithThreeAcesSmallSlam", ".AKQJ5432.A32.A2", HeartsRaised("3H", "4N"), 'h', 'N', {},
            '6', 'h', true, false, ' '},
        Row{"EightTrumpsTwoSingletonsAndKingsSmallSlam", "K.AKQJ5432.K32.K", HeartsRaised("3H", "4N"), 'h', 'N', {},
            '6', 'h', true, false, ' '},
        Row{"LongTrumpsVoidAndQueenThirdOverThreeAcesSmallSlam", ".AKQJ432.AK32.A2", HeartsRaised("3H", "4N"), 'h',
            'N', {}, '6', 'h', true, false, ' '},
        Row{"JacobyRaiseKingDoubletonAndShortnessSmallSlam", "KQJ32.K2.AKQJ2.2",
            {"1S", "P", "2NJ", "P", "3N", "P", "4C", "P", "4N", "P"}, 's', 'S', {{"Jacoby2NT", 1}, {"SplinterF", 0}},
            '6', 's', true, false, ' '},
        Row{"JacobyRaiseTwoAcesAndShortnessSmallSlam", "KQJ32.A2.AKQ32.2",
            {"1S", "P", "2NJ", "P", "3N", "P", "4C", "P", "4D", "P"}, 's', 'S', {{"Jacoby2NT", 1}, {"SplinterF", 0}},
            '6', 's', true, false, ' '},
        Row{"InvertedMinorRaiseJumpToThreeNotrumpAskForKings", "K32.K.A432.Q5432",
            {"1D", "P", "2D", "P", "3NJ", "P", "4C", "P", "4S", "P"}, 'd', 'S', {{"VelInvMinorR", 1}}, '5', 'c', true,
            false, '1'},
        Row{"JacobyRaiseTrumpKingAndQueenLeavesClubsToTheCaller", "KQ32.AK2.A32.A32",
            {"1S", "P", "2NJ", "P", "3N", "P", "4C", "P", "4N", "P"}, 's', 'S', {{"Jacoby2NT", 1}}, ' ', 'c', false,
            false, '0'},
        Row{"JacobyRaiseWithoutTrumpKingSmallSlam", "Q432.AK2.AK2.A32",
            {"1S", "P", "2NJ", "P", "3N", "P", "4C", "P", "4N", "P"}, 's', 'S', {{"Jacoby2NT", 1}}, '6', 's', true,
            false, ' '}));

} // namespace

namespace {

TEST(GerberRulesStayman, WeakClubsAfterStaymanAllKeyCardsAskForTrumpQueen)
{
    // North opened 1NT, South's Stayman showed a weak hand with long clubs,
    // South then asked and North showed three key cards: with the other two
    // here and four kings South asks for the trump queen.
    PrefsRestore keep;
    SetConvs({{"RKCF", 1}, {"GerberF", 1}});
    SetUpTurn("K32.K32.AK5432.K", kNorth, {"1N", "P", "2C", "P", "2D", "P", "4C", "P", "4S", "P"});
    Auction.StaymanNS = true;
    StaymanClubsF = true;
    KeycardStep = 0;
    SetSideAgreedSuit('b');
    SetSideAgreedSuit('c');
    GerberAsker = 'S';
    SetSideSlamStage('0');
    Auction.NewLevel = ' ';
    bool done = false, passNow = false;
    WideChar strain = ' ';
    KeycardSlamDecider(done, passNow, strain);
    EXPECT_TRUE(done);
    EXPECT_EQ(Auction.NewLevel, '1');
    EXPECT_EQ(strain, 't');
    EXPECT_EQ(SideSlamStage(), '1');
}

} // namespace

namespace {

TEST(GerberRulesPassedPartner, OpenerOppositePassedHandTwoAcesAndShortnessSmallSlam)
{
    // South passed, North opened 1H, South answered 2NT, North asked with
    // 4C and South showed two aces.
    PrefsRestore keep;
    SetConvs({{"RKCF", 1}, {"GerberF", 1}});
    SetUpTurn("AKQ2.KQJ2.AKQ2.2", kSouth, {"P", "P", "1H", "P", "2N", "P", "4C", "P", "4S", "P"});
    ASSERT_EQ(BidSeat, kNorth);
    SetSideAgreedSuit('b');
    SetSideAgreedSuit('h');
    GerberAsker = 'N';
    SetSideSlamStage('0');
    bool done = false, passNow = false;
    WideChar strain = ' ';
    KeycardSlamDecider(done, passNow, strain);
    EXPECT_TRUE(done);
    EXPECT_EQ(Auction.NewLevel, '6');
    EXPECT_EQ(strain, 'h');
    EXPECT_EQ(SideSlamStage(), ' ');
}

} // namespace
