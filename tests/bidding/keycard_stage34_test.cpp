// The key-card follow-ups at the side's slam stages '3' and '4', reached
// through the slam dispatcher: the answering hand's correction of its
// key-card count, its long suit or notrump over partner's six, and the
// final slam; and the twins after an inverted minor raise.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/keycard_marks.h"
#include "bidding/common/slam_answers.h"
#include "bidding/slam/slam_dispatch.h"
#include "core/bid_memory.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Calls = std::vector<std::string>;

struct Turn {
    std::string Call;  // as LastCallText gives it
    WideChar Stage;    // the side's slam stage afterwards
    bool Used;         // the convention marked used up
    bool Done;         // the dispatcher reported the turn decided
};

struct Row {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    Calls Auction;     // dealt from North
    WideChar Agreed;
    WideChar Stage;    // the side's stage before the turn
    const char* Expected;
    WideChar StageAfter;
    bool Used;
    std::vector<ConvSetting> Convs = {};
    void (*Mark)() = nullptr;  // marks of the auction the scripted calls do not make
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.Name; }

// The turn of the seat to act after the row's calls, with Roman Key Card
// on, North the 4NT asker unless a mark says otherwise, and the call under
// construction left at the cheapest level.
Turn Play(const Row& r)
{
    std::vector<ConvSetting> all = {{"RKCF", 1}};
    all.insert(all.end(), r.Convs.begin(), r.Convs.end());
    SetConvs(all);
    SetUpTurn(r.Hand, kNorth, r.Auction);
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(r.Agreed);
    BlackwoodAsker = 'N';
    SlamConvUsedF = false;
    if (r.Mark) r.Mark();
    SetSideSlamStage(r.Stage);
    Auction.NewLevel = '1';
    bool done = false;
    ContinueSlamConv(done);
    return {LastCallText(), SideSlamStage(), SlamConvUsedF, done};
}

// ---- The answering hand at stage '3' ----

// North opened 1S, South raised, North asked, South answered 5D (one or
// four), North signed off in 5S.
const Calls kSpadeSignOff = {"1S", "P", "3S", "P", "4N", "P", "5D", "P", "5S", "P"};
// The same in hearts over South's 5C (none or three).
const Calls kHeartSignOff = {"1H", "P", "3H", "P", "4N", "P", "5C", "P", "5H", "P"};
// South opened 1D, North responded 1H and asked after South's raise, South
// answered 5D and North bid six hearts.
const Calls kSixHeartsOverDiamondOpener = {"P", "P", "1D", "P", "1H", "P", "3H", "P", "4N", "P", "5D", "P", "6H", "P"};
// South opened 1H, North responded 1S and asked; six spades.
const Calls kSixSpadesOverHeartOpener = {"P", "P", "1H", "P", "1S", "P", "3S", "P", "4N", "P", "5D", "P", "6S", "P"};
// South opened 1S, North's 2C was game-forcing, North asked after the
// spade raise, South answered 5H (two key cards) and North bid six.
const Calls kSixSpadesAfterTwoOverOne = {"P", "P", "1S", "P", "2C", "P", "2S", "P", "3S", "P",
                                         "4S", "P", "4N", "P", "5H", "P", "6S", "P"};

// South's 5H was the two-key-card answer; North's 2C was two over one.
void SouthGaveTwoKeyCardAnswer()
{
    KeycardAnswer = {'h', 2, kSouth};
    MarkSideTwoOverOne();
}

class AnsweringHandAtStageThree : public ::testing::TestWithParam<Row> {};

TEST_P(AnsweringHandAtStageThree, MakesTheCall)
{
    PrefsRestore keep;
    const Row& r = GetParam();
    const Turn got = Play(r);
    EXPECT_TRUE(got.Done);
    EXPECT_EQ(got.Call, r.Expected);
    EXPECT_EQ(got.Stage, r.StageAfter);
    EXPECT_EQ(got.Used, r.Used);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AnsweringHandAtStageThree,
    ::testing::Values(
        // Four key cards without the trump queen: the next suit above 5S.
        Row{"FourKeyCardsWithoutTrumpQueenBidNextSuit", "K7432.A53.A83.A5", kSpadeSignOff, 's', '3', "6C", '4',
            false},
        // With the trump queen: the step above, 5NT.
        Row{"FourKeyCardsWithTrumpQueenBidStepAbove", "KQ743.A53.A83.A5", kSpadeSignOff, 's', '3', "5N", '4', false},
        // Three key cards over the heart sign-off: 5S.
        Row{"ThreeKeyCardsOverHeartSignOffBidSpades", "A53.K7432.A83.65", kHeartSignOff, 'h', '3', "5S", '4', false},
        // Two or five key cards: nothing to correct.
        Row{"TwoKeyCardsPass", "K7432.A53.Q83.65", kSpadeSignOff, 's', '3', "P", '3', false},
        Row{"FiveKeyCardsPass", "AK743.A53.A8.A52", kSpadeSignOff, 's', '3', "P", '3', false},
        // Over partner's six hearts the opener's seven diamonds with two
        // small singletons: seven notrump.
        Row{"LongMinorOverSixOfAgreedMajorBidsSevenNotrump", "5.K432.7.AKQ8765", kSixHeartsOverDiamondOpener, 'h',
            '3', "7N", '4', false},
        // A singleton ace spoils it: pass.
        Row{"SingletonAceKeepsLongMinorQuiet", "A.K432.7.AKQ8765", kSixHeartsOverDiamondOpener, 'h', '3', "P", '3',
            false},
        // A long major over partner's six spades is offered at seven.
        Row{"LongHeartsOverSixSpadesAreOffered", "K432.AKQ8765.7.5", kSixSpadesOverHeartOpener, 's', '3', "7H", '4',
            false},
        // Six trumps headed by ace-queen, no singleton, a weak doubleton:
        // six notrump, and the sequence ends.
        Row{"QueenSecondTrumpsAndWeakDoubletonBidSixNotrump", "AQ8765.K5.A43.72", kSixSpadesAfterTwoOverOne, 's',
            '3', "6N", ' ', true, {}, SouthGaveTwoKeyCardAnswer},
        // The same with a singleton: pass.
        Row{"QueenSecondTrumpsWithSingletonPass", "AQ8765.7.A432.72", kSixSpadesAfterTwoOverOne, 's', '3', "P",
            '3', false, {}, SouthGaveTwoKeyCardAnswer}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.Name); });

// The correction is recorded for partner: the count, the step and the seat.
TEST(AnsweringHandAtStageThree, RecordsTheCorrectedCount)
{
    PrefsRestore keep;
    Play({"", "KQ743.A53.A83.A5", kSpadeSignOff, 's', '3', "", ' ', false});
    EXPECT_EQ(KeycardAnswer.Strain, 'd');
    EXPECT_EQ(KeycardAnswer.Step, 1);
    EXPECT_EQ(KeycardAnswer.Seat, kSouth);

    Play({"", "K7432.A53.A83.65", kSpadeSignOff, 's', '3', "", ' ', false});
    EXPECT_EQ(KeycardAnswer.Strain, 'c');
    EXPECT_EQ(KeycardAnswer.Step, 0);
    EXPECT_EQ(KeycardAnswer.Seat, kSouth);
}

// ---- The asker at stage '4' ----

// North asked, South answered 5D, North signed off, South corrected with
// 5NT; North to act.
const Calls kCorrectedWithNotrump = {"1S", "P", "3S", "P", "4N", "P", "5D", "P", "5S", "P", "5N", "P"};
// South's correction went to six spades itself.
const Calls kSixSpadesStands = {"1S", "P", "3S", "P", "4N", "P", "5D", "P", "5S", "P", "6S", "P"};

void SouthShowedThree()
{
    KeycardAnswer = {'c', 1, kSouth};
    KeycardResponder = 'S';
}
void SouthShowedNoCount()
{
    KeycardAnswer = {' ', -1, 0};
    KeycardResponder = 'S';
}
void NorthShowedThree()
{
    KeycardAnswer = {'c', 1, kNorth};
    KeycardResponder = 'S';
}

class AskerAtStageFour : public ::testing::TestWithParam<Row> {};

TEST_P(AskerAtStageFour, EndsTheSequence)
{
    PrefsRestore keep;
    const Row& r = GetParam();
    const Turn got = Play(r);
    EXPECT_TRUE(got.Done);
    EXPECT_EQ(got.Call, r.Expected);
    EXPECT_EQ(got.Stage, r.StageAfter);
    EXPECT_EQ(got.Used, r.Used);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AskerAtStageFour,
    ::testing::Values(
        // Two key cards here and three shown by partner: six, though the
        // side kings alone would have bid the grand.
        Row{"AllFiveKeyCardsBelowSixBidSix", "AJ852.AK3.K43.K2", kCorrectedWithNotrump, 's', '4', "6S", ' ', true,
            {}, SouthShowedThree},
        // Three side kings and two aces, no stored count, partner the
        // key-card responder: the grand.
        Row{"ThreeSideKingsAndTwoAcesBidTheGrand", "AJ852.AK3.K43.K2", kCorrectedWithNotrump, 's', '4', "7S", ' ',
            true, {}, SouthShowedNoCount},
        // The count recorded is this seat's own: it does not count for
        // partner, and with only two kings the return is to six.
        Row{"OwnRecordedCountIsNotPartners", "AJ852.A43.K43.K2", kCorrectedWithNotrump, 's', '4', "6S", ' ', true,
            {}, NorthShowedThree},
        // Partner not the key-card responder: back to the agreed suit.
        Row{"WithoutKeyCardResponderReturnToSix", "AJ852.AK3.K43.K2", kCorrectedWithNotrump, 's', '4', "6S", ' ',
            true},
        // The contract is already in the agreed strain: pass.
        Row{"SixOfAgreedSuitStandsPass", "AJ852.AK3.K43.K2", kSixSpadesStands, 's', '4', "P", ' ', true}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.Name); });

// ---- The inverted-minor twins ----

void MinorRaiseMarks() { MarkSideJumpBid(); }
const std::vector<ConvSetting> kInvertedMinors = {{"VelInvMinorR", 1}};

// North opened 1D, South raised to 2D, North asked with 4D, South answered
// 4S, North bid 5C (South to act), or 5D.
const Calls kDiamondsFiveClubs = {"1D", "P", "2D", "P", "4D", "P", "4S", "P", "5C", "P"};
const Calls kDiamondsFiveDiamonds = {"1D", "P", "2D", "P", "4D", "P", "4S", "P", "5D", "P"};
// Clubs: North's 5NT.
const Calls kClubsFiveNotrump = {"1C", "P", "2C", "P", "4C", "P", "4H", "P", "5N", "P"};
// Diamonds: South's 5H, 5S or 6D at stage three; North to act.
const Calls kDiamondsFiveHearts = {"1D", "P", "2D", "P", "4D", "P", "4S", "P", "5C", "P", "5H", "P"};
const Calls kDiamondsFiveSpades = {"1D", "P", "2D", "P", "4D", "P", "4H", "P", "5C", "P", "5S", "P"};
const Calls kDiamondsSix = {"1D", "P", "2D", "P", "4D", "P", "4S", "P", "5C", "P", "6D", "P"};

class AfterInvertedMinorRaise : public ::testing::TestWithParam<Row> {};

TEST_P(AfterInvertedMinorRaise, MakesTheCall)
{
    PrefsRestore keep;
    const Row& r = GetParam();
    const Turn got = Play(r);
    EXPECT_TRUE(got.Done);
    EXPECT_EQ(got.Call, r.Expected);
    EXPECT_EQ(got.Stage, r.StageAfter);
    EXPECT_EQ(got.Used, r.Used);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AfterInvertedMinorRaise,
    ::testing::Values(
        // Stage three: partner's call in the agreed minor is passed.
        Row{"PartnerInAgreedMinorPass", "A5.K43.K83.Q7432", kDiamondsFiveDiamonds, 'd', '3', "P", '3', false,
            kInvertedMinors, MinorRaiseMarks},
        // Over 5C with diamonds agreed the trump queen bids hearts.
        Row{"TrumpQueenOverFiveClubsBidsHearts", "A5.K43.K83.Q7432", kDiamondsFiveClubs, 'd', '3', "5H", '4', false,
            kInvertedMinors, MinorRaiseMarks},
        // Without it, the agreed minor.
        Row{"NoTrumpQueenOverFiveClubsBidsDiamonds", "A5.K43.K83.J7432", kDiamondsFiveClubs, 'd', '3', "5D", '4',
            false, kInvertedMinors, MinorRaiseMarks},
        // Over 5NT with clubs agreed the trump queen bids diamonds.
        Row{"TrumpQueenOverFiveNotrumpBidsDiamonds", "A5.K43.Q7432.K83", kClubsFiveNotrump, 'c', '3', "6D", '4',
            false, kInvertedMinors, MinorRaiseMarks},
        // Stage four: the step above the minor at the five level shows
        // the queen: seven.
        Row{"QueenShownAtFiveLevelBidsSevenDiamonds", "KJ5.A43.A8.AK432", kDiamondsFiveHearts, 'd', '4', "7D", ' ',
            true, kInvertedMinors, MinorRaiseMarks},
        // Any other call: six of the minor.
        Row{"OtherCallBidsSixDiamonds", "KJ5.A43.A8.AK432", kDiamondsFiveSpades, 'd', '4', "6D", ' ', true,
            kInvertedMinors, MinorRaiseMarks},
        // Partner's six of the minor: pass, and the sequence ends.
        Row{"SixOfAgreedMinorPassed", "KJ5.A43.A8.AK432", kDiamondsSix, 'd', '4', "P", ' ', true, kInvertedMinors,
            MinorRaiseMarks}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.Name); });

// Without the inverted-minor raise the ordinary stage-'3' rules answer:
// the same diamonds hand passes rather than bidding hearts.
TEST(AfterInvertedMinorRaise, OrdinaryRulesWithoutTheRaiseMark)
{
    PrefsRestore keep;
    const Turn got = Play({"", "A5.K43.K83.Q7432", kDiamondsFiveClubs, 'd', '3', "", ' ', false, kInvertedMinors});
    EXPECT_TRUE(got.Done);
    EXPECT_EQ(got.Call, "P");
}

// With the convention used up the follow-ups make no call.
TEST(AnsweringHandAtStageThree, NothingOnceTheConventionIsUsed)
{
    PrefsRestore keep;
    Row r{"", "K7432.A53.A83.A5", kSpadeSignOff, 's', '3', "", ' ', false};
    r.Mark = [] { SlamConvUsedF = true; };
    const Turn got = Play(r);
    EXPECT_FALSE(got.Done);
    EXPECT_EQ(got.Call, "P");  // the last call recorded is West's pass
}

} // namespace
