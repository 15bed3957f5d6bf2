// The second slam decider and its inverted-minor twin: the seat to act has
// its side at the second slam step; the auction is scripted, the agreed
// strain, the asker and the stored answers set, and the decider's choice,
// the side's slam stage and the used mark it leaves are checked.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/keycard_marks.h"
#include "bidding/common/slam_answers.h"
#include "bidding/slam/second_slam_reads.h"
#include "bidding/slam/slam_stages.h"
#include "core/bid_memory.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Calls = std::vector<std::string>;

// Who made the stored key-card answer.
enum class Answerer { None, Partner, Self };

struct Row {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    Calls Auction;     // dealt from North
    WideChar Agreed;   // 'b' for none
    i32 Step;          // the key-card step recorded (-1 none)
    Answerer KeycardBy;
    const char* Expected;  // "7S"; "1N" the cheapest notrump; "-H" hearts at the level last built; "P"; "" no decision
    WideChar Stage;        // the side's slam stage afterwards
    bool Used;             // the convention marked used up afterwards
    std::vector<ConvSetting> Convs = {};
    bool UsedBefore = false;
    void (*Mark)() = nullptr;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.Name; }

std::string CallText(bool done, bool passWanted, WideChar strain)
{
    if (passWanted) return "P";
    if (!done) return "";
    const char s = strain == 't' ? 'N' : static_cast<char>(strain - 'a' + 'A');
    return std::string(1, static_cast<char>(Auction.NewLevel)) + s;
}

std::string Decide(const Row& r, bool minor)
{
    std::vector<ConvSetting> all = {{"RKCF", 1},     {"GerberF", 0},   {"Jacoby2NT", 0}, {"LmtRF", 0},
                                    {"VelInvMinorR", 0}, {"T12_14", 0}, {"T15_17", 1},    {"T16_18", 0}};
    all.insert(all.end(), r.Convs.begin(), r.Convs.end());
    SetConvs(all);
    SetUpTurn(r.Hand, kNorth, r.Auction);
    SetSideAgreedSuit('b');
    if (r.Agreed != 'b') SetSideAgreedSuit(r.Agreed);
    const bool gerber = IsConvOn("GerberF");
    GerberAsker = gerber ? BidLetter : 'b';
    BlackwoodAsker = gerber ? 'b' : BidLetter;
    KeycardStep = r.Step;
    AskAnswer = {};
    KeycardAnswer = {};
    if (r.KeycardBy != Answerer::None)
        KeycardAnswer = {' ', r.Step, r.KeycardBy == Answerer::Partner ? LetterToSeat(PartnerLetter()) : BidSeat};
    RKCInUse = false;
    SlamConvUsedF = r.UsedBefore;
    SetSideSlamStage('2');
    if (r.Mark) r.Mark();
    Auction.NewLevel = '-';  // stands for the level the last built call left

    bool done = false;
    bool passWanted = true;  // the decider clears it at entry
    WideChar strain = 'b';
    if (minor)
        MinorKeyCardDecider(done, passWanted, strain);
    else
        SlamStep2Decider(done, passWanted, strain);
    return CallText(done, passWanted, strain);
}

void Check(const Row& r, bool minor)
{
    PrefsRestore keep;
    EXPECT_EQ(Decide(r, minor), r.Expected);
    EXPECT_EQ(SideSlamStage(), r.Stage);
    EXPECT_EQ(SlamConvUsedF, r.Used);
}

// North opened 1NT, South asked with 4C, North showed its aces, South asked
// for kings and North answered 5H (one king), 5D (none) or 5N (three).
const Calls kGerberOneKing = {"1N", "P", "4C", "P", "4S", "P", "5C", "P", "5H", "P"};
const Calls kGerberNoKing = {"1N", "P", "4C", "P", "4S", "P", "5C", "P", "5D", "P"};
const Calls kGerberThreeKings = {"1N", "P", "4C", "P", "4S", "P", "5C", "P", "5N", "P"};
// North opened 1H, South's 2NT was Jacoby, North rebid 3NT, South asked
// with 4C and then 5C.
const Calls kJacobyGerber = {"1H", "P", "2N", "P", "3N", "P", "4C", "P", "4S", "P", "5C", "P", "5D", "P"};
// North opened 1S, South raised to 3S, North asked with 4C and then 5C;
// South showed two kings with 5S.
const Calls kSpadesGerberTwoKings = {"1S", "P", "3S", "P", "4C", "P", "4H", "P", "5C", "P", "5S", "P"};
// North opened 1S and asked after South's raise; South answered, North
// asked for kings and South answered 6D (one king).
const Calls kSpadesKingsOneKing = {"1S", "P", "3S", "P", "4N", "P", "5D", "P", "5N", "P", "6D", "P"};
// The same, North's king answer 6S (three kings): the agreed suit.
const Calls kSpadesKingsSixSpades = {"1S", "P", "3S", "P", "4N", "P", "5D", "P", "5N", "P", "6S", "P"};
// North opened 1H and asked after South's raise; South's king answer 6H
// (two kings) or 6C (none).
const Calls kHeartsKingsSixHearts = {"1H", "P", "3H", "P", "4N", "P", "5D", "P", "5N", "P", "6H", "P"};
// North opened 1H and raised South's hearts; South asked and North's king
// answer was 6H (two kings).
const Calls kResponderAsksSixHearts = {"1H", "P", "3H", "P", "4H", "P", "4N", "P", "5D", "P", "5N", "P", "6H", "P"};
const Calls kHeartsKingsSixClubs = {"1H", "P", "3H", "P", "4N", "P", "5D", "P", "5N", "P", "6C", "P"};
// North opened 1D and rebid them over South's clubs; South asked and
// North's king answer was 6D (one king): six of the agreed diamonds.
const Calls kDiamondsKingsSixDiamonds = {"1D", "P", "2C", "P", "3D", "P", "4N", "P", "5D", "P", "5N", "P", "6D", "P"};
// North opened 1C, South raised and asked; North's king answer 6D.
const Calls kClubsKingsSixDiamonds = {"1C", "P", "3C", "P", "4C", "P", "4N", "P", "5D", "P", "5N", "P", "6D", "P"};

// North opened 1D, South jump-shifted to 2S and asked after North's raise;
// North's king answer was 6C (none).
const Calls kJumpShiftKingsSixClubs = {"1D", "P", "2S", "P", "3S", "P", "4N", "P", "5H", "P", "5N", "P", "6C", "P"};

// The jump-shift mark the bidding records for South's 2S.
void SouthJumpShifted() { JumpShiftedBy(BidSeat) = true; }

class SecondSlamDecider : public ::testing::TestWithParam<Row> {};

TEST_P(SecondSlamDecider, ChoosesTheSlam) { Check(GetParam(), false); }

const std::vector<ConvSetting> kGerber = {{"GerberF", 1}};

INSTANTIATE_TEST_SUITE_P(
    GerberWithoutAgreedStrain, SecondSlamDecider,
    ::testing::Values(
        // Three kings opposite one make four: seven notrump with a good
        // five-card suit, six without.
        Row{"FourKingsAndGoodFiveCardSuitBidSevenNotrump", "KQJ52.K43.K2.AQ3", kGerberOneKing, 'b', -1,
            Answerer::None, "7N", ' ', true, kGerber},
        Row{"FourKingsWithoutGoodSuitBidSixNotrump", "K532.K43.K82.AQ3", kGerberOneKing, 'b', -1, Answerer::None,
            "6N", ' ', true, kGerber},
        // One king opposite three with the points for the notrump range:
        // seven; a point short: the slam rules fall to the cheapest notrump.
        Row{"OneKingOppositeThreeWithRangePointsBidSevenNotrump", "K532.QJ3.AJ2.AQJ", kGerberThreeKings, 'b', -1,
            Answerer::None, "7N", ' ', true, kGerber},
        Row{"OneKingOppositeThreeShortOfPointsSignsOff", "K532.QJ3.A82.AQJ", kGerberThreeKings, 'b', -1,
            Answerer::None, "1N", ' ', true, kGerber},
        // A strong seven-card suit opposite the notrump opening: six of it.
        Row{"LongStrongSuitOppositeNotrumpBidSixOfIt", "AKJ9742.AQ.A2.Q3", kGerberNoKing, 'b', -1, Answerer::None,
            "6S", ' ', true, kGerber},
        // Nineteen points opposite the opening without the kings: six notrump.
        Row{"NineteenPointsWithoutAllKingsBidSixNotrump", "AK32.K43.AQ2.KJ2", kGerberNoKing, 'b', -1,
            Answerer::None, "6N", ' ', true, kGerber},
        // Too little for slam: the cheapest notrump.
        Row{"MinimumHandSignsOffInNotrump", "K532.K43.Q82.QJ3", kGerberNoKing, 'b', -1, Answerer::None, "1N", ' ',
            true, kGerber}),
    [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    GerberWithAgreedStrain, SecondSlamDecider,
    ::testing::Values(
        // After Jacoby 2NT and the opener's 3NT a balanced asker bids six
        // notrump.
        Row{"BalancedJacobyResponderBidsSixNotrump", "AK3.Q743.KQ2.A32", kJacobyGerber, 'h', -1, Answerer::None,
            "6N", ' ', true, {{"GerberF", 1}, {"Jacoby2NT", 1}}},
        // Two kings opposite two and the trump queen: seven of the agreed
        // suit; without the queen, six.
        Row{"AllKingsAndTrumpQueenBidSevenInTheSuit", "KQ54.K43.A2.A432", kSpadesGerberTwoKings, 's', -1,
            Answerer::None, "7S", ' ', true, kGerber},
        Row{"AllKingsWithoutTrumpQueenBidSixInTheSuit", "KJ54.K43.A2.A432", kSpadesGerberTwoKings, 's', -1,
            Answerer::None, "6S", ' ', true, kGerber}),
    [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    AfterTheSidesKeycardAnswer, SecondSlamDecider,
    ::testing::Values(
        // Five-level major answer, all key cards and all four kings: grand.
        Row{"AllKeyCardsAndFourKingsBidGrand", "AKQ4.AK3.K42.K32", kSpadesKingsOneKing, 's', 2, Answerer::Partner,
            "7S", ' ', true},
        // The same answer made by this seat reads the same way.
        Row{"OwnKeycardAnswerReadsTheSame", "AKQ4.AK3.K42.K32", kSpadesKingsOneKing, 's', 2, Answerer::Self, "7S",
            ' ', true},
        // One key card missing after the diamond step: six.
        Row{"OneKeyCardMissingBidSix", "AK54.K43.A42.432", kSpadesKingsOneKing, 's', 1, Answerer::Partner, "6S",
            ' ', true},
        // All key cards, three kings and a singleton: grand.
        Row{"AllKeyCardsThreeKingsAndSingletonBidGrand", "AK832.AKQ.AK32.4", kSpadesKingsOneKing, 's', 1,
            Answerer::Partner, "7S", ' ', true},
        // All key cards, three kings with the trump king and a queen, no
        // singleton: six notrump.
        Row{"AllKeyCardsThreeKingsNoShortnessBidSixNotrump", "AK32.AKQ.AK2.432", kSpadesKingsOneKing, 's', 1,
            Answerer::Partner, "6N", ' ', true},
        // The jump-shifter with one key card missing, three kings, the trump
        // king and jack but no queen and a king doubleton: spades at the
        // level under construction, the step left to the caller.
        Row{"JumpShifterMissingTrumpQueenKeepsTheSuit", "KJ87654.K3.A2.K4", kJumpShiftKingsSixClubs, 's', 2,
            Answerer::Partner, "-S", '2', false, {}, false, SouthJumpShifted},
        // Partner's six of the agreed suit is passed.
        Row{"PartnersSixOfAgreedSuitIsPassed", "Q654.K43.A42.432", kSpadesKingsSixSpades, 's', 0, Answerer::Partner,
            "P", '2', false},
        // Otherwise the cheapest bid of the agreed suit, the step left open.
        Row{"NothingFitsBidsCheapestAgreedSuit", "Q654.K43.A42.432", kSpadesKingsOneKing, 's', 0, Answerer::Partner,
            "1S", '2', false}),
    [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.Name); });

// This seat answered partner's ask last: six, or seven with the trump queen
// after an answer above the next step.
void SouthAnsweredInClubs() { AskAnswer = {'c', BidSeat}; }
void SouthAnsweredInSpades() { AskAnswer = {'s', BidSeat}; }

INSTANTIATE_TEST_SUITE_P(
    AfterOwnAnswer, SecondSlamDecider,
    ::testing::Values(Row{"OwnLowAnswerBidsSix", "Q654.K43.A42.432", kSpadesKingsOneKing, 's', 0, Answerer::None,
                          "6S", ' ', true, {}, false, SouthAnsweredInClubs},
                      Row{"OwnHighAnswerWithTrumpQueenBidsGrand", "Q654.K43.A42.432", kSpadesKingsOneKing, 's', 0,
                          Answerer::None, "7S", ' ', true, {}, false, SouthAnsweredInSpades}),
    [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    WithoutTheSidesKeycardAnswer, SecondSlamDecider,
    ::testing::Values(
        // Nothing fits: pass partner's call, the step left as it was.
        Row{"NoRuleFitsPasses", "Q654.Q43.Q42.432", kSpadesKingsSixSpades, 's', 1, Answerer::None, "P", '2', false},
        // Two key cards missing and partner's six of the suit: pass, the
        // sequence closed.
        Row{"TwoKeyCardsMissingPassesSixAndCloses", "Q654.Q43.A42.432", kSpadesKingsSixSpades, 's', 0,
            Answerer::None, "P", ' ', true},
        // Partner's six of the agreed minor short of kings: six notrump with
        // a strong balanced hand, else pass; both close.
        Row{"StrongBalancedHandShortOfKingsMovesToNotrump", "AQ3.AQ4.KJ2.AQ32", kDiamondsKingsSixDiamonds, 'd', 1,
            Answerer::None, "1N", ' ', true},
        Row{"MinorSlamShortOfKingsPassesAndCloses", "AQ3.A54.K32.Q432", kDiamondsKingsSixDiamonds, 'd', 1,
            Answerer::None, "P", ' ', true},
        // All kings, the trump queen and no weak unshown suit: seven of the
        // suit; with 23 points opposite the opening, seven notrump.
        Row{"AllKingsAndTrumpQueenBidGrandInSuit", "AK3.KQ54.AQ3.A32", kHeartsKingsSixHearts, 'h', 1,
            Answerer::None, "7H", ' ', true},
        Row{"AllKingsBigBalancedHandBidsSevenNotrump", "AK3.KQ54.AQ3.AQ2", kResponderAsksSixHearts, 'h', 1,
            Answerer::None, "7N", ' ', true},
        // The convention used, all key cards by partner's count, three kings
        // and the trump queen without the trump king: seven of the suit.
        Row{"ThreeKingsAndTrumpQueenBidGrandInSuit", "AQ32.AK3.AK2.AK2", kSpadesKingsOneKing, 's', 1,
            Answerer::None, "7S", ' ', true, {}, true},
        // The responder's asker with all key cards, both top trumps, three
        // kings, a singleton and four losers: seven.
        Row{"FewLosersAndBothTopTrumpsBidGrand", "AK32.KQ54.A.K432", kResponderAsksSixHearts, 'h', 2,
            Answerer::None, "7H", ' ', true},
        // Six of this hand's own long clubs with a short trump holding: pass
        // without closing.
        Row{"OwnLongSuitContractIsPassed", "2.K43.AKQJT2.432", kHeartsKingsSixClubs, 'h', 1, Answerer::None, "P",
            '2', false},
        // All four aces: seven notrump with all the kings and a queen; six
        // notrump with three kings, even with six trumps.
        Row{"FourAcesAllKingsAndQueenBidSevenNotrump", "AK3.AKQ4.A43.A32", kHeartsKingsSixHearts, 'h', 1,
            Answerer::None, "7N", ' ', true, {}, true},
        Row{"FourAcesThreeKingsBidSixNotrump", "A2.AKQ432.A43.A2", kHeartsKingsSixHearts, 'h', 1, Answerer::None,
            "6N", ' ', true, {}, true},
        // Partner's king answer stands below the agreed hearts: hearts at the
        // level under construction, the step left to the caller.
        Row{"SixBelowAgreedSuitCorrectsToIt", "A32.AKQ4.K43.432", kHeartsKingsSixClubs, 'h', 1, Answerer::None,
            "-H", '2', false},
        // Clubs agreed, partner's king answer above them: with all the kings
        // and a queen, seven notrump, the step left to the caller.
        Row{"AllKingsAboveAgreedClubsBidSevenNotrump", "AK3.AK2.AKQ32.32", kClubsKingsSixDiamonds, 'c', 1,
            Answerer::None, "7N", '2', false}),
    [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.Name); });

// ---- After an inverted minor raise ----

// North opened 1C, South raised to 2C; North's answer came in hearts, in
// clubs, or in notrump.
const Calls kInvertedHeartAnswer = {"1C", "P", "2C", "P", "2N", "P", "4C", "P", "4H", "P"};
const Calls kInvertedClubAnswer = {"1C", "P", "2C", "P", "2N", "P", "4C", "P", "5C", "P"};
const Calls kInvertedNotrumpAnswer = {"1C", "P", "2C", "P", "2N", "P", "4C", "P", "4N", "P"};

class MinorKeycardDecider : public ::testing::TestWithParam<Row> {};

TEST_P(MinorKeycardDecider, ChoosesTheSlam) { Check(GetParam(), true); }

INSTANTIATE_TEST_SUITE_P(
    Rows, MinorKeycardDecider,
    ::testing::Values(
        // Partner's answer in the agreed minor: pass.
        Row{"AnswerInAgreedMinorPasses", "A32.A4.KQ5432.A2", kInvertedClubAnswer, 'c', 0, Answerer::None, "P", '2',
            false},
        // The king partner's answer shows is not here and the trump queen
        // is: grand in the minor.
        Row{"PartnersKingAndTrumpQueenBidGrand", "A32.A4.KQ5432.A2", kInvertedHeartAnswer, 'c', 0, Answerer::None,
            "7C", ' ', true},
        // The hand holds that king itself: no decision.
        Row{"KingShownHeldHereDecidesNothing", "A32.K4.KQ5432.A2", kInvertedHeartAnswer, 'c', 0, Answerer::None, "",
            '2', false},
        // After notrump with clubs agreed the king is in diamonds.
        Row{"NotrumpAnswerReadsDiamondKing", "A32.A4.KQ5432.K2", kInvertedNotrumpAnswer, 'c', 0, Answerer::None, "",
            '2', false}),
    [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.Name); });

// ---- The reads of partner's last call ----

class SecondSlamReads : public ::testing::Test {
protected:
    PrefsRestore keep_;
};

TEST_F(SecondSlamReads, KingAnswerStrainCountsPartnersKings)
{
    SetUpTurn("A32.A4.KQ5432.A2", kNorth, kSpadesKingsOneKing);
    EXPECT_EQ(KingReplyCount(), 1);
    SetUpTurn("A32.A4.KQ5432.A2", kNorth, kSpadesKingsSixSpades);
    EXPECT_EQ(KingReplyCount(), 3);
    SetUpTurn("A32.A4.KQ5432.A2", kNorth, kHeartsKingsSixClubs);
    EXPECT_EQ(KingReplyCount(), 0);
}

TEST_F(SecondSlamReads, SecondStepAboveHeartsIsNotrump)
{
    SetUpTurn("A32.A4.KQ5432.A2", kNorth, kGerberThreeKings);
    SetSideAgreedSuit('b');
    SetSideAgreedSuit('h');
    EXPECT_TRUE(LastCallIsTrumpStep(2));
    EXPECT_FALSE(LastCallIsTrumpStep(1));
}

TEST_F(SecondSlamReads, StoredClubAnswerByPartnerShowsThreeKeyCards)
{
    SetUpTurn("A32.A4.KQ5432.A2", kNorth, kSpadesKingsOneKing);
    KeycardAnswer = {'c', 0, LetterToSeat(PartnerLetter())};
    EXPECT_EQ(StoredKeyCardCount(), 3);
    KeycardAnswer = {'d', 1, LetterToSeat(PartnerLetter())};
    EXPECT_EQ(StoredKeyCardCount(), 4);
    KeycardAnswer = {'d', 1, BidSeat};
    EXPECT_EQ(StoredKeyCardCount(), 0);
}

} // namespace
