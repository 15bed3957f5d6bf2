// The small hand and auction tests the slam rules share, each on a few
// hands and auctions, and the asker's choice between the trump-queen ask and
// the small slam.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/slam/slam_hand_tests.h"
#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Calls = std::vector<std::string>;

// The seat to act after `calls` from North holds `hand`; `agreed` is the
// side's agreed strain and also the deal's trump suit ('b' none).
void Arrange(const char* hand, const Calls& calls, WideChar agreed, const std::vector<ConvSetting>& convs = {})
{
    SetConvs(convs);
    SetUpTurn(hand, kNorth, calls);
    if (agreed != 'b') SetSideAgreedSuit(agreed);
    DealState.TrumpSuit = IsSuitStrain(agreed) ? LetterToSuit(agreed) : 0;
}

struct Row {
    const char* Name;
    bool (*Test)();
    const char* Hand;  // spades.hearts.clubs.diamonds
    Calls Auction;
    WideChar Agreed;
    std::vector<ConvSetting> Convs;
    bool Expected;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.Name; }

class SlamHandTest : public ::testing::TestWithParam<Row> {};

TEST_P(SlamHandTest, HoldsAsTheHandAndAuctionShow)
{
    PrefsRestore keep;
    const Row& r = GetParam();
    Arrange(r.Hand, r.Auction, r.Agreed, r.Convs);
    EXPECT_EQ(r.Test(), r.Expected);
}

const Calls kMajorRaise = {"1S", "P", "3S", "P"};
const Calls kTwoSuits = {"1S", "P", "2H", "P"};

INSTANTIATE_TEST_SUITE_P(
    FourSuits, SlamHandTest,
    ::testing::Values(
        Row{"FourSuitsAtTheOneLevel", FourDifferentSuitsBid, "AK32.KQ2.A32.K32",
            {"1C", "P", "1D", "P", "1H", "P", "1S", "P"}, 'b', {}, true},
        Row{"NotrumpAmongTheFour", FourDifferentSuitsBid, "AK32.KQ2.A32.K32",
            {"1C", "P", "1H", "P", "1N", "P", "2S", "P"}, 'b', {}, false},
        Row{"ASuitBidTwice", FourDifferentSuitsBid, "AK32.KQ2.A32.K32",
            {"1S", "P", "2C", "P", "2D", "P", "2S", "P"}, 'b', {}, false}),
    RowNameOf<Row>);

INSTANTIATE_TEST_SUITE_P(
    UnshownSuits, SlamHandTest,
    ::testing::Values(
        Row{"JackThirdInAnUnbidMinor", WeakUnshownSuit3, "AKQ32.K2.J32.A32", kTwoSuits, 'b', {}, true},
        Row{"QueenThirdIsNotWeak", WeakUnshownSuit3, "AKQ32.K2.Q32.A32", kTwoSuits, 'b', {}, false},
        Row{"WeakSuitTheSideBidDoesNotCount", WeakUnshownSuit3, "AKQ32.842.Q32.A2", kTwoSuits, 'b', {}, false},
        Row{"JackFourthInAnUnbidMinor", WeakUnshownSuit4, "AKQ3.K2.J432.A32", kTwoSuits, 'b', {}, true},
        Row{"ThreeCardsAreTooFewForFour", WeakUnshownSuit4, "AKQ32.K2.J32.A32", kTwoSuits, 'b', {}, false},
        Row{"AceAndGuardedKingInTheUnbidSuits", UnshownSuitWithoutAceOrKing, "AKQ32.K2.A32.K32", kTwoSuits, 'b',
            {}, false},
        Row{"QueenOnTopOfAnUnbidSuit", UnshownSuitWithoutAceOrKing, "AKQ32.K2.A32.Q32", kTwoSuits, 'b', {}, true},
        Row{"BareKingInAnUnbidSuit", UnshownSuitWithoutAceOrKing, "AKQ32.K432.A32.K", kTwoSuits, 'b', {}, true},
        Row{"VoidInTheUnbidSuit", UnshownSuitWithoutAceOrKing, "AKQ32.K543.A432.", kTwoSuits, 'b', {}, false}),
    RowNameOf<Row>);

INSTANTIATE_TEST_SUITE_P(
    Kings, SlamHandTest,
    ::testing::Values(
        Row{"NoKingWithClubsAgreed", EnoughKingsForAgreedSuit, "AQJ2.AQ2.QJ2.AJ2", kMajorRaise, 'c', {}, true},
        Row{"NoKingWithDiamondsAgreed", EnoughKingsForAgreedSuit, "AQJ2.AQ2.QJ2.AJ2", kMajorRaise, 'd', {}, false},
        Row{"OneKingWithAMinorAgreed", EnoughKingsForAgreedSuit, "AQJ2.K32.QJ2.AJ2", kMajorRaise, 'd', {}, true},
        Row{"OneKingWithAMajorAgreed", EnoughKingsForAgreedSuit, "AQJ2.K32.QJ2.AJ2", kMajorRaise, 'h', {}, false},
        Row{"TwoKingsWithAMajorAgreed", EnoughKingsForAgreedSuit, "AQJ2.K32.KJ2.AJ2", kMajorRaise, 's', {}, true}),
    RowNameOf<Row>);

INSTANTIATE_TEST_SUITE_P(
    SideSuits, SlamHandTest,
    ::testing::Values(
        Row{"NineSecondInFourClubs", WeakFourCardSideSuit, "AKQ2.KJ2.Q932.32", kMajorRaise, 's', {}, true},
        Row{"JackSecondInFourClubs", WeakFourCardSideSuit, "AKQ2.KJ2.QJ32.32", kMajorRaise, 's', {}, false},
        Row{"TheWeakFourCardsAreTrumps", WeakFourCardSideSuit, "Q932.AK2.AK2.432", kMajorRaise, 's', {}, false},
        Row{"KingQueenDoubletonAndTripleton", TwoKingQueenShortSuits, "AJ432.KQ.KQ2.432", kMajorRaise, 's', {},
            true},
        Row{"TwoKingQueenDoubletons", TwoKingQueenShortSuits, "AJ43.KQ.KQ.J5432", kMajorRaise, 's', {}, true},
        Row{"TwoKingQueenTripletons", TwoKingQueenShortSuits, "AJ432.KQ2.KQ2.43", kMajorRaise, 's', {}, false},
        Row{"KingQueenInTrumpsDoesNotCount", TwoKingQueenShortSuits, "KQ.AJ432.KQ2.432", kMajorRaise, 's', {},
            false},
        Row{"QueenThirdInClubs", SideSuitWithoutAceKing3, "AK432.AK2.Q32.A2", kMajorRaise, 's', {}, true},
        Row{"AceOrKingOnEverySideSuit", SideSuitWithoutAceKing3, "AK432.AK2.AK2.Q2", kMajorRaise, 's', {}, false},
        Row{"QueenHeadedTrumps", SideSuitWithoutAceKing3, "Q8432.AK2.AK2.A2", kMajorRaise, 's', {}, false}),
    RowNameOf<Row>);

INSTANTIATE_TEST_SUITE_P(
    Controls, SlamHandTest,
    ::testing::Values(
        Row{"ThreeAces", HasThreeAcesOrEquivalent, "A432.A32.A32.432", kMajorRaise, 's', {}, true},
        Row{"TwoAcesAndKingQueen", HasThreeAcesOrEquivalent, "A432.A32.KQ2.432", kMajorRaise, 's', {}, true},
        Row{"TwoAcesAndKingJack", HasThreeAcesOrEquivalent, "A432.A32.KJ2.432", kMajorRaise, 's', {}, false},
        Row{"OneAceAndTwoKingQueens", HasThreeAcesOrEquivalent, "A432.KQ2.KQ2.432", kMajorRaise, 's', {}, false},
        Row{"SmallSingleton", HasUsefulSingleton, "AK43.AK32.A432.2", kMajorRaise, 's', {}, true},
        Row{"SingletonAce", HasUsefulSingleton, "AK43.AK32.K432.A", kMajorRaise, 's', {}, true},
        Row{"SingletonKing", HasUsefulSingleton, "AK43.AK32.A432.K", kMajorRaise, 's', {}, false},
        Row{"SingletonJack", HasUsefulSingleton, "AK43.AK32.A432.J", kMajorRaise, 's', {}, false},
        Row{"SingletonTen", HasUsefulSingleton, "AK43.AK32.A432.T", kMajorRaise, 's', {}, true},
        Row{"TrumpJackFourth", HasTrumpJack, "AKQJ2.K32.32.432", kMajorRaise, 's', {}, true},
        Row{"NoTrumpJack", HasTrumpJack, "AKQ92.J32.32.432", kMajorRaise, 's', {}, false},
        Row{"JackInTheAgreedMinor", HasTrumpJack, "AKQT2.K32.32.J32", kMajorRaise, 'd', {}, true},
        Row{"NoSuitAgreed", HasTrumpJack, "AKQJ2.K32.32.432", kMajorRaise, 'b', {}, false}),
    RowNameOf<Row>);

INSTANTIATE_TEST_SUITE_P(
    ForcingRaises, SlamHandTest,
    ::testing::Values(
        Row{"JacobyTwoNotrump", SideMadeForcingRaise, "AKQ32.K32.32.432", {"1S", "P", "2N", "P"}, 's',
            {{"Jacoby2NT", 1}, {"LmtRF", 1}}, true},
        Row{"ThreeNotrumpWithLimitRaises", SideMadeForcingRaise, "AKQ32.K32.32.432", {"1S", "P", "3N", "P"}, 's',
            {{"Jacoby2NT", 0}, {"LmtRF", 1}}, true},
        Row{"ThreeNotrumpWithJacobyOn", SideMadeForcingRaise, "AKQ32.K32.32.432", {"1S", "P", "3N", "P"}, 's',
            {{"Jacoby2NT", 1}, {"LmtRF", 1}}, false},
        Row{"TwoNotrumpWithoutJacoby", SideMadeForcingRaise, "AKQ32.K32.32.432", {"1S", "P", "2N", "P"}, 's',
            {{"Jacoby2NT", 0}, {"LmtRF", 1}}, false},
        Row{"UnmarkedRaiseToThree", SideMadeForcingRaise, "AKQ32.K32.32.432", kMajorRaise, 's',
            {{"Jacoby2NT", 0}, {"LmtRF", 0}}, false}),
    RowNameOf<Row>);

INSTANTIATE_TEST_SUITE_P(
    LongSuits, SlamHandTest,
    ::testing::Values(
        Row{"AceKingJackFifth", HasStrongFiveCardSuit, "AKJ32.K32.32.432", kMajorRaise, 's', {}, true},
        Row{"QueenJackTenFifth", HasStrongFiveCardSuit, "QJT32.AK2.32.432", kMajorRaise, 's', {}, true},
        Row{"AceKingFifth", HasStrongFiveCardSuit, "AK432.K32.32.432", kMajorRaise, 's', {}, false},
        Row{"FourCardsOnly", HasStrongFiveCardSuit, "AKJ3.K32.K32.432", kMajorRaise, 's', {}, false}),
    RowNameOf<Row>);

TEST(SlamHandTests, JumpRaiseToThreeIsForcingWithoutJacobyOrLimitRaises)
{
    PrefsRestore keep;
    Arrange("AKQ32.K32.32.432", kMajorRaise, 's', {{"Jacoby2NT", 0}, {"LmtRF", 0}});
    MarkSideJumpBid();
    EXPECT_TRUE(SideMadeForcingRaise());
}

// The step of an answer above the side's last call, partner's answer to
// North's 4NT.
struct StepRow {
    const char* Name;
    const char* Answer;  // partner's answer to 4NT
    WideChar Strain;
    i32 Expected;
};

void PrintTo(const StepRow& r, std::ostream* os) { *os << r.Name; }

class AnswerStep : public ::testing::TestWithParam<StepRow> {};

TEST_P(AnswerStep, CountsTheStepsAboveTheLastCall)
{
    PrefsRestore keep;
    const StepRow& r = GetParam();
    Arrange("AKQ32.AK2.K2.432", {"1S", "P", "3S", "P", "4N", "P", r.Answer, "P"}, 's');
    EXPECT_EQ(AnswerStepAboveLastCall(r.Strain), r.Expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, AnswerStep,
                         ::testing::Values(StepRow{"HeartsOverDiamonds", "5D", 'h', 0},
                                           StepRow{"SpadesOverDiamonds", "5D", 's', 1},
                                           StepRow{"NotrumpOverDiamonds", "5D", 't', 2},
                                           StepRow{"SpadesOverHearts", "5H", 's', 0},
                                           StepRow{"NotrumpOverHearts", "5H", 't', 1},
                                           StepRow{"SixClubsOverHearts", "5H", 'c', 2},
                                           StepRow{"NotrumpOverSpades", "5S", 't', 0},
                                           StepRow{"SixClubsOverSpades", "5S", 'c', 1},
                                           StepRow{"SixDiamondsOverSpades", "5S", 'd', 2},
                                           StepRow{"ClubsOverSixNotrump", "6N", 'c', 0},
                                           StepRow{"DiamondsOverSixNotrump", "6N", 'd', 1},
                                           StepRow{"HeartsOverSixNotrump", "6N", 'h', 2},
                                           StepRow{"ClubsOverSixHearts", "6H", 'c', 0}),
                         RowNameOf<StepRow>);

// North asked with 4NT and partner showed 5C: without the trump queen North
// asks for it with the next step, with it North bids the small slam.
const Calls kKeycardAnswer = {"1S", "P", "3S", "P", "4N", "P", "5C", "P"};

struct QueenAskOutcome {
    bool Done;
    WideChar Level;
    WideChar Strain;
};

QueenAskOutcome AskOrBid(const char* hand)
{
    Arrange(hand, kKeycardAnswer, 's', {{"RKCF", 1}});
    SetSideSlamStage('0');
    bool done = false;
    WideChar strain = 'b';
    AskQueenOrBidSix(done, strain, 's');
    return {done, Auction.NewLevel, strain};
}

TEST(AskQueenOrBidSix, WithoutTheTrumpQueenAsksForItWithTheNextStep)
{
    PrefsRestore keep;
    Prefs.AConsultMF = true;
    ConsultManualAlert = false;
    SlamConvUsedF = false;
    const QueenAskOutcome o = AskOrBid("AK432.AKQ.KQ2.32");
    EXPECT_TRUE(o.Done);
    EXPECT_EQ(o.Level, '1');
    EXPECT_EQ(o.Strain, 'd');
    EXPECT_EQ(SideSlamStage(), '1');
    EXPECT_TRUE(ConsultManualAlert);
    EXPECT_FALSE(SlamConvUsedF);
}

TEST(AskQueenOrBidSix, WithTheTrumpQueenBidsSixAndEndsTheSequence)
{
    PrefsRestore keep;
    SlamConvUsedF = false;
    const QueenAskOutcome o = AskOrBid("AKQ32.AK2.KQ2.32");
    EXPECT_TRUE(o.Done);
    EXPECT_EQ(o.Level, '6');
    EXPECT_EQ(o.Strain, 's');
    EXPECT_EQ(SideSlamStage(), ' ');
    EXPECT_TRUE(SlamConvUsedF);
}

} // namespace
